// Measures the browser page as a slow phone would run it: headless Chromium
// emulating a phone (390 x 844 at 3, touch) with the CPU slowed four times
// (Emulation.setCPUThrottlingRate), the site served on 127.0.0.1. Reports,
// as medians of RUNS loads (default 5), when the first picture was shown
// and when the start screen stood ready for input, on a first visit and on
// a visit from the service worker's cache; and the site's size.
//   node bench/web.mjs [SITE_DIR]     (default build-web/site; scripts/web --build-only makes it)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { SITE, startDeviceSession } from '../tests/web/support.mjs';

const site = path.resolve(process.argv[2] || SITE);
const runs = Number(process.env.RUNS || 5);
const RATE = 4;

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

async function timings(page) {
  await page.waitForFunction(() => TabelorPage.state.firstWait !== null, null, { timeout: 60000 });
  return page.evaluate(() => [TabelorPage.state.firstPicture, TabelorPage.state.firstWait]);
}

const session = await startDeviceSession(site);
const first = [], again = [];
try {
  for (let i = 0; i < runs; i++) {
    const context = await session.browser.newContext({
      viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: RATE });
    await page.goto(session.url, { waitUntil: 'commit' });
    first.push(await timings(page));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.reload({ waitUntil: 'commit' });
    again.push(await timings(page));
    await context.close();
  }
} finally {
  await session.close();
}

const ms = (v, k) => `${Math.round(median(v.map((t) => t[k])))} ms`;
console.log(`CPU slowed ${RATE}x, medians of ${runs}:`);
console.log(`  first visit:        first picture ${ms(first, 0)}, start screen ready ${ms(first, 1)}`);
console.log(`  from the cache:     first picture ${ms(again, 0)}, start screen ready ${ms(again, 1)}`);

let bytes = 0, gzipped = 0;
for (const name of readdirSync(site).sort()) {
  const file = path.join(site, name);
  if (!statSync(file).isFile()) continue;
  const data = readFileSync(file);
  const z = gzipSync(data, { level: 9 }).length;
  bytes += data.length;
  gzipped += z;
  console.log(`  ${name.padEnd(22)} ${String(data.length).padStart(8)} bytes, ${String(z).padStart(7)} gzipped`);
}
console.log(`  site: ${bytes} bytes (${(bytes / 1024).toFixed(0)} KiB), ${gzipped} gzipped (${(gzipped / 1024).toFixed(0)} KiB)`);
