# After a web build: the page's icon and manifests next to it, and its service worker stamped
# with the build's version (a hash of every file it caches).
#   cmake -DSRC=engine/platform/web -DDIR=build-web -P tools/web/MakeServiceWorker.cmake
foreach(f icon.svg manifest.en.webmanifest manifest.zh.webmanifest)
  configure_file("${SRC}/${f}" "${DIR}/${f}" COPYONLY)
endforeach()
# The loading screen's sizes of the files it fetches.
set(sizes "")
foreach(f bugsummer.js bugsummer.wasm bugsummer.data)
  file(SIZE "${DIR}/${f}" n)
  list(APPEND sizes "\"${f}\": ${n}")
endforeach()
list(JOIN sizes ", " sizes)
file(READ "${DIR}/index.html" page)
string(REPLACE "{\"bugsummer.js\": 0, \"bugsummer.wasm\": 0, \"bugsummer.data\": 0}" "{${sizes}}" page "${page}")
file(WRITE "${DIR}/index.html" "${page}")
set(parts "")
foreach(f index.html bugsummer.js bugsummer.wasm bugsummer.data icon.svg manifest.en.webmanifest manifest.zh.webmanifest)
  file(SHA256 "${DIR}/${f}" h)
  string(APPEND parts "${h}")
endforeach()
string(SHA256 version "${parts}")
string(SUBSTRING "${version}" 0 16 BUGSUMMER_WEB_VERSION)
configure_file("${SRC}/sw.js" "${DIR}/sw.js" @ONLY)
