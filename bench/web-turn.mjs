// The card's page turn in the browser, timed from outside the program: the
// frames headless Chromium's compositor produces (DevTools screencast,
// each with its time), from the first that differs after the click on the
// folded corner to the last one of the turn. Median of RUNS turns (default
// 6, forward and back in turn), at 1x (640 x 480 canvas) and 2x.
//   node bench/web-turn.mjs [SITE_DIR]    (default build-web/site)
import path from 'node:path';

import { SITE, TILE_26, click, move, openPage, startSession } from '../tests/web/support.mjs';

const runs = Number(process.env.RUNS || 6);
const FORWARD_CORNER = [618, 439];
const BACK_CORNER = [21, 439];
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

const session = await startSession(path.resolve(process.argv[2] || SITE));
try {
  for (const [factor, size] of [[1, { width: 660, height: 500 }], [2, { width: 1300, height: 980 }]]) {
    const page = await openPage(session);
    await page.setViewportSize(size);
    await click(page, ...TILE_26);
    const cdp = await page.context().newCDPSession(page);
    let frames = [];
    cdp.on('Page.screencastFrame', (f) => {
      frames.push({ at: f.metadata.timestamp * 1000, data: f.data });
      cdp.send('Page.screencastFrameAck', { sessionId: f.sessionId }).catch(() => {});
    });
    await cdp.send('Page.startScreencast', { format: 'png', everyNthFrame: 1 });
    const lengths = [];
    const counts = [];
    for (let i = 0; i < runs; i++) {
      await move(page, ...(i % 2 === 0 ? FORWARD_CORNER : BACK_CORNER));
      await new Promise((r) => setTimeout(r, 300));
      frames = [];
      await click(page, ...(i % 2 === 0 ? FORWARD_CORNER : BACK_CORNER));
      await new Promise((r) => setTimeout(r, 300));
      // Frames with new pixels only: the compositor repeats a frame that
      // did not change.
      const changed = frames.filter((f, k) => k > 0 && f.data !== frames[k - 1].data);
      if (changed.length < 2) continue;
      lengths.push(changed[changed.length - 1].at - changed[0].at);
      counts.push(changed.length);
    }
    await cdp.send('Page.stopScreencast');
    console.log(`page turn in the browser at ${factor}x: ${median(lengths).toFixed(0)} ms from the first to the last ` +
      `changed frame (${lengths.map((l) => l.toFixed(0)).join(' ')}; ${median(counts)} frames seen)`);
    await page.close();
  }
} finally {
  await session.close();
}
