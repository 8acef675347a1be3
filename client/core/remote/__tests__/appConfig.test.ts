import { describe, expect, it } from 'vitest';
import { createAppConfigStore, readAppConfig } from '../appConfig';
import { readRemoteContent } from '../remoteContent';

describe('readAppConfig', () => {
  it('reads the fields and drops unknown platforms and unsafe store links', () => {
    const config = readAppConfig({
      vapidPublicKey: 'BPk',
      version: '1.3.0',
      minSupported: '1.0.0',
      releaseNotes: { ja: '地図が速くなりました', en: 'Faster maps', uz: '', ru: 42 },
      platforms: { linux: { latest: '1.3.0', minSupported: '1.1.0', storeUrl: 'javascript:alert(1)' }, beos: { latest: '9' } },
    });
    expect(config).toEqual({
      vapidPublicKey: 'BPk',
      version: '1.3.0',
      minSupported: '1.0.0',
      releaseNotes: { ja: '地図が速くなりました', en: 'Faster maps' },
      platforms: { linux: { latest: '1.3.0', minSupported: '1.1.0', storeUrl: null } },
    });
  });

  it.each([null, [], 'text', { platforms: [] }])('refuses %j', (body) => {
    expect(readAppConfig(body)).toBeNull();
  });
});

describe('createAppConfigStore', () => {
  it('keeps the last good copy against bad and out-of-date answers', async () => {
    const answers: Promise<Response>[] = [];
    const store = createAppConfigStore(() => answers.shift()!);
    answers.push(Promise.resolve(new Response('{"version":"1.2.0"}')));
    await store.load();
    answers.push(Promise.resolve(new Response('not json')));
    expect((await store.load())?.version).toBe('1.2.0');

    let releaseOld!: (r: Response) => void;
    answers.push(new Promise((r) => (releaseOld = r)));
    answers.push(Promise.resolve(new Response('{"version":"1.3.0"}')));
    const old = store.load();
    await store.load();
    releaseOld(new Response('{"version":"1.1.0"}'));
    await old;
    expect(store.current()?.version).toBe('1.3.0');
  });
});

describe('readRemoteContent', () => {
  it('reads an announcement as plain text records and only keeps web links', () => {
    const content = readRemoteContent({
      flags: { jobs: false },
      content: { announcement: { id: 7, level: 'warning', message: '<b>Bold</b>', url: 'javascript:alert(1)' } },
    });
    expect(content?.announcement).toEqual({ id: '7', level: 'warning', message: { ja: '<b>Bold</b>', en: '<b>Bold</b>' }, linkUrl: null });
    expect(readRemoteContent({ content: { announcement: { message: { xx: 'only unknown languages' } } } })?.announcement).toBeNull();
  });
});
