import { describe, expect, it } from 'vitest';
import { onShellDownload, type ShellDownloadReport } from '../downloadReports';

describe('the shell download reports', () => {
  it('passes well-formed reports on, drops malformed ones and stops when told', () => {
    const target = new EventTarget();
    const heard: ShellDownloadReport[] = [];
    const stop = onShellDownload((report) => heard.push(report), target);
    const send = (detail: unknown) => target.dispatchEvent(new CustomEvent('tenvo:download', { detail }));
    send({ state: 'finished', fileName: 'Rirekisho_A (1).pdf', path: '/home/a/Downloads/Rirekisho_A (1).pdf' });
    send({ state: 'failed', fileName: 'x.pdf', error: 'disk full' });
    for (const bad of [null, 'finished', { state: 'done', fileName: 'x' }, { state: 'finished' }, { state: 'finished', fileName: 3 }]) send(bad);
    stop();
    send({ state: 'finished', fileName: 'late.pdf' });
    expect(heard).toEqual([
      { state: 'finished', fileName: 'Rirekisho_A (1).pdf', path: '/home/a/Downloads/Rirekisho_A (1).pdf' },
      { state: 'failed', fileName: 'x.pdf' },
    ]);
  });
});
