// Message catalogues: each subsystem keeps its texts as one flat table per language in its own
// `messages/` folder, typed from the English table. A catalogue loads a language's table the
// first time that language is needed, so the start page carries only the active language, and
// every catalogue in use follows a language switch. All look-ups go through `createTranslator`.
import { getInterfaceLanguage, subscribeInterfaceLanguage } from './interfaceLanguage';
import { INTERFACE_LANGUAGES, type InterfaceLanguage } from './languages';
import { createTranslator, type Translate, type TranslateOptions } from './translate';

/** One language's texts of a catalogue: exactly the English keys, each a plain text. */
export type MessageTable<K extends string = string> = Readonly<Record<K, string>>;

/** The keys a text may be looked up by: the base keys (a `_one` key is the singular of its base). */
export type MessageKey<T> = Exclude<keyof T & string, `${string}_one`>;

export type TableLoaders = Readonly<Record<InterfaceLanguage, () => Promise<{ readonly default: MessageTable }>>>;

/** A folder's table modules by path, as `import.meta.glob('./*.ts')` gives them (`./ja.ts` …). */
export type TableModules = Readonly<Record<string, () => Promise<unknown>>>;

/** The loader of each language from a folder's table modules; a missing one fails when asked for. */
export function tableLoaders(name: string, modules: TableModules): TableLoaders {
  const byLanguage = new Map(Object.entries(modules).map(([path, load]) => [/([a-z]{2})\.ts$/.exec(path)?.[1], load]));
  return Object.fromEntries(
    INTERFACE_LANGUAGES.map((lang) => [
      lang,
      () => {
        const load = byLanguage.get(lang);
        return load ? (load() as Promise<{ readonly default: MessageTable }>) : Promise.reject(new Error(`${name} has no ${lang} table`));
      },
    ]),
  ) as unknown as TableLoaders;
}

export interface Catalogue<K extends string> {
  readonly name: string;
  /** The text of a key in the active language: its table, then English, then the default, then the key. */
  translate(key: K, defaultOrOptions?: string | TranslateOptions, options?: TranslateOptions): string;
  /** The same look-up in a given language. */
  text(lang: InterfaceLanguage, key: K, defaultOrOptions?: string | TranslateOptions, options?: TranslateOptions): string;
  /** Loads a language's table (once); resolves when it can be looked up. */
  load(lang?: InterfaceLanguage): Promise<void>;
  isLoaded(lang: InterfaceLanguage): boolean;
  /** Whether a key built at run time names a text, as far as the tables that are here tell. */
  has(key: string): key is K;
  /** The loaded tables, by language (for checks and tests). */
  tables(): Readonly<Partial<Record<InterfaceLanguage, MessageTable>>>;
}

const catalogues = new Map<string, Catalogue<string>>();
const changeListeners = new Set<() => void>();

/** Called whenever a table arrives, so screens that looked up a missing text draw again. */
export function subscribeMessages(listener: () => void): () => void {
  changeListeners.add(listener);
  return () => changeListeners.delete(listener);
}

function announce(): void {
  for (const listener of [...changeListeners]) {
    try {
      listener();
    } catch (error) {
      console.error('[i18n] a message listener failed', error);
    }
  }
}

/**
 * A subsystem's catalogue over its per-language table modules, typed by its English table:
 * `defineMessages<typeof en>('jobs', import.meta.glob(['./*.ts', '!./index.ts']))`.
 */
export function defineMessages<T extends MessageTable>(name: string, tables: TableLoaders | TableModules): Catalogue<MessageKey<T>> {
  const loaders: TableLoaders = 'ja' in tables ? (tables as TableLoaders) : tableLoaders(name, tables);
  const loaded: Partial<Record<InterfaceLanguage, MessageTable>> = {};
  const pending = new Map<InterfaceLanguage, Promise<void>>();
  const lookUp = new Map<InterfaceLanguage, Translate>();
  let lastLoaded: InterfaceLanguage | null = null;

  const load = (lang: InterfaceLanguage = getInterfaceLanguage()): Promise<void> => {
    if (loaded[lang]) return Promise.resolve();
    let request = pending.get(lang);
    if (!request) {
      request = loaders[lang]().then(
        (module) => {
          loaded[lang] = module.default;
          lastLoaded = lang;
          announce();
        },
        (error: unknown) => {
          pending.delete(lang);
          console.error(`[i18n] the ${lang} texts of ${name} did not load`, error);
          throw error;
        },
      );
      pending.set(lang, request);
    }
    return request;
  };

  const translatorFor = (lang: InterfaceLanguage): Translate => {
    let translator = lookUp.get(lang);
    if (!translator) {
      translator = createTranslator(loaded, () => lang);
      lookUp.set(lang, translator);
    }
    return translator;
  };

  const text = (lang: InterfaceLanguage, key: string, defaultOrOptions?: unknown, options?: unknown): string => {
    // A table not here yet is fetched; the English one too, as the fallback of a missing key.
    if (!loaded[lang]) void load(lang).catch(() => undefined);
    else if (!(key in loaded[lang]!) && !loaded.en) void load('en').catch(() => undefined);
    // Until it arrives (a few milliseconds after a language switch) the screen keeps a language
    // it already has, English first, rather than showing keys.
    const shown = loaded[lang] || !lastLoaded ? lang : loaded.en ? 'en' : lastLoaded;
    return translatorFor(shown)(key, defaultOrOptions, options);
  };

  const catalogue: Catalogue<MessageKey<T>> = {
    name,
    translate: (key, defaultOrOptions, options) => text(getInterfaceLanguage(), key, defaultOrOptions, options),
    text: (lang, key, defaultOrOptions, options) => text(lang, key, defaultOrOptions, options),
    load,
    isLoaded: (lang) => Boolean(loaded[lang]),
    has: (key): key is MessageKey<T> => !key.endsWith('_one') && Object.values(loaded).some((table) => Object.hasOwn(table, key)),
    tables: () => ({ ...loaded }),
  };
  catalogues.set(name, catalogue as Catalogue<string>);
  return catalogue;
}

/** Every catalogue defined so far. */
export function registeredCatalogues(): readonly Catalogue<string>[] {
  return [...catalogues.values()];
}

/** Loads the given catalogues' tables of a language; a table that fails to load is left out. */
export async function loadMessages(list: readonly Pick<Catalogue<string>, 'load'>[], lang: InterfaceLanguage = getInterfaceLanguage()): Promise<void> {
  await Promise.all(list.map((catalogue) => catalogue.load(lang).catch(() => undefined)));
}

/** Every defined catalogue in every language (tests and checks). */
export function loadAllMessages(): Promise<void> {
  return Promise.all(INTERFACE_LANGUAGES.map((lang) => loadMessages(registeredCatalogues(), lang))).then(() => undefined);
}

// A language switch brings in the new language's tables of every catalogue already in use.
subscribeInterfaceLanguage((lang) => {
  const inUse = registeredCatalogues().filter((catalogue) => INTERFACE_LANGUAGES.some((other) => catalogue.isLoaded(other)));
  void loadMessages(inUse, lang);
});
