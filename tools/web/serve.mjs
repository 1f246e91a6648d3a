// Serves a folder (the web build) on a loopback port, gzip-compressed as a web server would,
// with the caching a real host of the game sends too: every file carries an ETag and is checked
// again on each load ("no-cache"), so a reload of an unchanged build costs only 304 answers, and
// a new build is picked up at once (the service worker and the page too).
//   node tools/web/serve.mjs DIR [PORT]      (port 0 or none: a free one; the address is printed)
// Imported by the browser test, which starts it on a free port of its own.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
};

export function startServer(root, port = 0) {
  const base = path.resolve(root);
  const cache = new Map();
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(base, "." + name);
    // Only files inside the folder, never a path that climbs out of it.
    if (file !== base && !file.startsWith(base + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        res.writeHead(404, { "content-type": "text/plain" }).end("not found");
        return;
      }
      const gzip = /\bgzip\b/.test(req.headers["accept-encoding"] || "");
      // One tag per version of the file and encoding.
      const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${gzip ? "-gz" : ""}"`;
      const headers = {
        "content-type": TYPES[path.extname(file)] || "application/octet-stream",
        "cache-control": "no-cache",
        etag,
        "last-modified": stat.mtime.toUTCString(),
        "vary": "accept-encoding",
        "x-content-type-options": "nosniff",
      };
      const known = (req.headers["if-none-match"] || "").split(",").map((t) => t.trim().replace(/^W\//, ""));
      if (known.includes(etag)) {
        res.writeHead(304, headers).end();
        return;
      }
      // Compressed once per version of the file, not on every request.
      const key = `${file}:${stat.mtimeMs}:${stat.size}:${gzip}`;
      let body = cache.get(key);
      if (!body) {
        body = fs.readFileSync(file);
        if (gzip) body = zlib.gzipSync(body, { level: 9 });
        cache.set(key, body);
      }
      if (gzip) headers["content-encoding"] = "gzip";
      res.writeHead(200, headers).end(body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const root = process.argv[2];
  if (!root || !fs.existsSync(path.join(root, "index.html"))) {
    console.error("usage: node tools/web/serve.mjs BUILD_DIR [PORT]  (BUILD_DIR holds index.html; ./dev web builds it)");
    process.exit(2);
  }
  const server = await startServer(root, Number(process.argv[3] || 0));
  const { port } = server.address();
  console.log(`Bug Summer is served at http://127.0.0.1:${port}/ (Ctrl+C stops)`);
}
