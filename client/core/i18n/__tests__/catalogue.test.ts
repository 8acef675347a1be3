import { afterEach, describe, expect, it, vi } from 'vitest';
import { defineMessages, loadMessages, subscribeMessages, tableLoaders, type MessageTable } from '../catalogue';
import { getInterfaceLanguage, setInterfaceLanguage } from '../interfaceLanguage';
import type { InterfaceLanguage } from '../languages';

const TABLES: Record<InterfaceLanguage, MessageTable> = {
  ja: { greet: 'こんにちは、{{name}}さん', jobs: '{{count}}件' },
  uz: { greet: 'Salom, {{name}}', jobs: '{{count}} ta ish' },
  en: { greet: 'Hello, {{name}}', jobs: '{{count}} jobs', jobs_one: '{{count}} job', onlyEnglish: 'Only in English' },
  ru: { greet: 'Привет, {{name}}', jobs: '{{count}} вакансий', jobs_one: '{{count}} вакансия' },
  zh: { greet: '你好，{{name}}', jobs: '{{count}} 个职位' },
  vi: { greet: 'Xin chào, {{name}}', jobs: '{{count}} việc làm' },
  ne: { greet: 'नमस्ते, {{name}}', jobs: '{{count}} जागिर' },
};

let made = 0;
/** A fresh catalogue over in-memory tables, with a record of which languages were fetched. */
function catalogue() {
  const fetched: InterfaceLanguage[] = [];
  const loader = (lang: InterfaceLanguage) => () => {
    fetched.push(lang);
    return Promise.resolve({ default: TABLES[lang] });
  };
  const messages = defineMessages<typeof TABLES.en>(`test${made++}`, {
    ja: loader('ja'),
    uz: loader('uz'),
    en: loader('en'),
    ru: loader('ru'),
    zh: loader('zh'),
    vi: loader('vi'),
    ne: loader('ne'),
  });
  return { messages, fetched };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('message catalogues', () => {
  const start = getInterfaceLanguage();
  afterEach(() => setInterfaceLanguage(start));

  it('fetch only the language asked for, once', async () => {
    const { messages, fetched } = catalogue();
    await Promise.all([messages.load('ru'), messages.load('ru')]);
    expect(fetched).toEqual(['ru']);
    expect(messages.text('ru', 'jobs', { count: 1 })).toBe('1 вакансия');
    expect(messages.text('ru', 'jobs', { count: 5 })).toBe('5 вакансий');
  });

  it('answer the default, then the key, until a table is here, and say when it arrives', async () => {
    const { messages } = catalogue();
    const arrivals = vi.fn();
    const stop = subscribeMessages(arrivals);
    expect(messages.text('vi', 'greet', 'Hi', { name: 'An' })).toBe('Hi');
    expect(messages.text('vi', 'jobs')).toBe('jobs');
    await settle();
    expect(arrivals).toHaveBeenCalled();
    expect(messages.text('vi', 'greet', { name: 'An' })).toBe('Xin chào, An');
    stop();
  });

  it('fall back to English for a key the language lacks, fetching English for it', async () => {
    const { messages, fetched } = catalogue();
    await messages.load('ja');
    messages.text('ja', 'onlyEnglish' as never);
    await settle();
    expect(fetched).toEqual(['ja', 'en']);
    expect(messages.text('ja', 'onlyEnglish' as never)).toBe('Only in English');
  });

  it('keep showing a language they have while the switched-to table is on its way', async () => {
    const { messages } = catalogue();
    await messages.load('ja');
    expect(messages.text('vi', 'greet', { name: 'An' })).toBe('こんにちは、Anさん');
    await settle();
    expect(messages.text('vi', 'greet', { name: 'An' })).toBe('Xin chào, An');
  });

  it('follow a language switch for the catalogues in use, and leave unused ones alone', async () => {
    const used = catalogue();
    const unused = catalogue();
    await loadMessages([used.messages], 'ja');
    setInterfaceLanguage('ne');
    await settle();
    expect(used.fetched).toEqual(['ja', 'ne']);
    expect(unused.fetched).toEqual([]);
    expect(used.messages.translate('greet', { name: 'Ram' })).toBe('नमस्ते, Ram');
  });

  it('keep a failed table fetchable again', async () => {
    let fail = true;
    const messages = defineMessages<typeof TABLES.en>(`test${made++}`, {
      ...Object.fromEntries(Object.keys(TABLES).map((lang) => [lang, () => Promise.resolve({ default: TABLES[lang as InterfaceLanguage] })])),
      uz: () => (fail ? Promise.reject(new Error('gone')) : Promise.resolve({ default: TABLES.uz })),
    } as never);
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await expect(messages.load('uz')).rejects.toThrow('gone');
    fail = false;
    await messages.load('uz');
    expect(messages.text('uz', 'greet', { name: 'Aziz' })).toBe('Salom, Aziz');
    error.mockRestore();
  });

  it('take a folder\'s modules by path, and fail plainly for a language without a table', async () => {
    const loaders = tableLoaders('folder', { './en.ts': () => Promise.resolve({ default: TABLES.en }), './index.ts': () => Promise.resolve({}) });
    await expect(loaders.en()).resolves.toEqual({ default: TABLES.en });
    await expect(loaders.vi()).rejects.toThrow('folder has no vi table');
  });
});
