// Serves the web edition's site on 127.0.0.1 until stopped: node serve_site.mjs SITE_FOLDER [PORT]
import process from "node:process";
import { startStaticServer } from "./static_server.mjs";

const [folder, port = "8080"] = process.argv.slice(2);
if (!folder || !/^\d+$/.test(port)) {
  console.error("usage: node serve_site.mjs SITE_FOLDER [PORT]");
  process.exit(2);
}
const site = await startStaticServer(folder, Number(port)).catch((error) => {
  console.error(`cannot serve on 127.0.0.1:${port}: ${error.message}`);
  process.exit(1);
});
console.log(`The web edition is served at ${site.url} (index of the three programs); stop with Ctrl+C.`);
