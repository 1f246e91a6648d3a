# Wraps crypto-js (a CommonJS/UMD file) so it defines BugSummerCryptoJS in the page's scope
# instead of looking for a module system. Run with -DIN=crypto-js.js -DOUT=wrapped.js.
file(READ "${IN}" _body)
file(WRITE "${OUT}" "var BugSummerCryptoJS = (function () {\nvar module = { exports: {} };\nvar exports = module.exports;\nvar define = undefined;\n${_body}\nreturn module.exports;\n})();\n")
