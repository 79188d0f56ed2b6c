// A static file server for the built page, on 127.0.0.1 only and a free port.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".json": "application/json",
};

// `route(path, request, response)`, when given, sees each request first and returns true when
// it answered it itself (a test holding a file back, say).
export async function serve(roots, { route } = {}) {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (route && (await route(path, request, response))) return;
    const [mount, ...rest] = path.split("/").filter(Boolean);
    const root = roots[mount];
    // Only files inside a served folder, whatever the address says.
    const file = root && normalize(join(root, rest.join("/") || "index.html"));
    if (!file || !file.startsWith(normalize(root) + sep)) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        "Content-Type": kTypes[extname(file)] || "application/octet-stream",
        "Cache-Control": "no-store",
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: (mount) => `http://127.0.0.1:${server.address().port}/${mount}/`,
    // Open keep-alive connections are cut too: a closed server answers nothing at all.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
