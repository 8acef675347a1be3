// The review tab: today's due cards one at a time, graded with the four buttons or keys 1–4.
import { useEffect, useReducer, useState } from 'preact/hooks';
import { useStore } from '../core/store/useStore';
import { pickMeaning, type StudyLanguage } from './data/languages';
import type { KanjiRecord, VocabItem } from './data/records';
import type { StudyData } from './data/studyData';
import { studyMessages } from './messages';
import type { ProgressDocument } from './progress/progressDocument';
import { progressStorageTrouble, progressStore, signedInUser } from './progress/progressRuntime';
import { PROGRESS_EVENT } from './progress/progressStore';
import { idleSession, ratingOfKey, reviewSession } from './progress/reviewSession';
import { previewIntervals, RATINGS, type Rating, type StudyCard } from './progress/scheduler';
import { useLoaded } from './StudyPanels';

const t = studyMessages.translate;
const RATING_TEXT = { again: 'reviewAgain', hard: 'reviewHard', good: 'reviewGood', easy: 'reviewEasy' } as const;
const STARTER_SIZE = 10;
const CLEARED_MS = 2_200;

/** The current progress document, re-read on every change here or in another window. */
function useProgress(): ProgressDocument {
  const store = progressStore();
  const [doc, setDoc] = useState(() => store.setProgressUser(signedInUser()));
  useEffect(() => {
    const reread = () => setDoc(store.loadProgress());
    window.addEventListener(PROGRESS_EVENT, reread);
    window.addEventListener('storage', reread);
    if (signedInUser()) void store.pullProgress().then(setDoc);
    return () => {
      window.removeEventListener(PROGRESS_EVENT, reread);
      window.removeEventListener('storage', reread);
    };
  }, []);
  return doc;
}

function isTyping(target: EventTarget | null): boolean {
  const el = target as HTMLElement | null;
  return !!el && (el.tagName === 'INPUT' || el.tagName === 'TEXTAREA' || el.tagName === 'SELECT' || el.isContentEditable);
}

function Answer({ card, data, lang, note }: { card: StudyCard; data: StudyData; lang: StudyLanguage; note: string }) {
  const loaded = useLoaded<KanjiRecord | VocabItem | null>(
    () => (card.itemType === 'kanji' ? data.findKanji(card.itemId, lang) : data.loadVocabList(card.jlpt, { lang }).then((list) => list.find((w) => w.id === card.itemId) ?? null)),
    [card.key, lang],
  );
  const item = loaded.value;
  if (!item) return null;
  if ('char' in item) {
    return (
      <div data-testid="review-answer">
        <p lang="ja">{item.onyomi.join('・')} / {item.kunyomi.join('・')}</p>
        <p>{pickMeaning(item.meaning, lang)}</p>
        {note && <p>{t('reviewNote')}: {note}</p>}
      </div>
    );
  }
  return (
    <div data-testid="review-answer">
      <p lang="ja">{item.reading}</p>
      <p>{pickMeaning(item.meaning, lang)}</p>
      <p lang="ja">{item.exampleJa}（{item.exampleReading}）</p>
      <p>{pickMeaning(item.exampleMeaning, lang)}</p>
    </div>
  );
}

function Front({ card, data, lang }: { card: StudyCard; data: StudyData; lang: StudyLanguage }) {
  const word = useLoaded(
    () => (card.itemType === 'vocab' ? data.loadVocabList(card.jlpt, { lang }).then((list) => list.find((w) => w.id === card.itemId) ?? null) : Promise.resolve(null)),
    [card.key],
  );
  if (card.itemType === 'kanji') return <p class="tenvo-studio__char" lang="ja" data-testid="review-front">{card.itemId}</p>;
  return <p class="tenvo-studio__char" lang="ja" data-testid="review-front">{word.value ? `${word.value.word}（${word.value.reading}）` : card.itemId}</p>;
}

function ResetButton() {
  const [stage, setStage] = useState<'idle' | 'confirm' | 'cleared'>('idle');
  useEffect(() => {
    if (stage !== 'cleared') return undefined;
    const timer = window.setTimeout(() => setStage('idle'), CLEARED_MS);
    return () => window.clearTimeout(timer);
  }, [stage]);
  const press = () => {
    if (stage !== 'confirm') return setStage('confirm');
    void progressStore().resetProgress({ syncCloud: signedInUser() !== null });
    setStage('cleared');
  };
  return (
    <button type="button" class="tenvo-studio__chip" data-testid="review-reset" onClick={press} disabled={stage === 'cleared'}>
      {stage === 'confirm' ? t('reviewConfirmReset') : stage === 'cleared' ? t('reviewCleared') : t('reviewReset')}
    </button>
  );
}

export function ReviewPanel({ data, lang }: { data: StudyData; lang: StudyLanguage }) {
  const doc = useProgress();
  const storageFailing = useStore(progressStorageTrouble);
  const [session, dispatch] = useReducer(reviewSession, idleSession);
  const store = progressStore();
  const start = () => dispatch({ type: 'start', dueKeys: store.dueCards().map((c) => c.key) });
  // Opened before the server's copy arrived: start again once the document holds due cards.
  useEffect(() => {
    if (session.total === 0) start();
  }, [doc]);
  const card = session.queue[0] ? doc.cards[session.queue[0]] : undefined;
  const preview = card ? previewIntervals(card, Date.now()) : null;

  const grade = (rating: Rating) => {
    if (!card) return;
    store.reviewCard(card.itemType, card.itemId, rating, card.jlpt);
    dispatch({ type: 'graded', key: card.key, again: rating === 'again' });
  };
  const addStarter = async () => {
    const level = await data.loadKanjiLevel('N5', lang);
    for (const record of level.slice(0, STARTER_SIZE)) store.addCard('kanji', record.char, 'N5');
    start();
  };

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (isTyping(event.target) || !card) return;
      if (event.key === ' ') {
        event.preventDefault();
        dispatch({ type: 'reveal' });
        return;
      }
      const rating = session.revealed ? ratingOfKey(event.key) : null;
      if (rating) grade(rating);
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  });

  const hasCards = Object.keys(doc.cards).length > 0;
  return (
    <section data-testid="studio-review" class="tenvo-studio__detail">
      {storageFailing && <p class="tenvo-studio__notice" role="alert" data-testid="review-storage-failed">{t('reviewStorageFailed')}</p>}
      <p class="tenvo-studio__small">
        {t('reviewDueNow')}: <span data-testid="review-counter">{session.done} / {session.total}</span> · {t('reviewStreak')}: {doc.stats.streakDays} · {t('reviewTotal')}: {doc.stats.totalReviews}
      </p>
      {card && preview ? (
        <div data-testid="review-card" data-key={card.key}>
          <Front card={card} data={data} lang={lang} />
          {session.revealed ? (
            <>
              <Answer card={card} data={data} lang={lang} note={doc.notes[card.itemId]?.note ?? ''} />
              <div class="tenvo-studio__tabs" role="group">
                {RATINGS.map((rating, i) => (
                  <button key={rating} type="button" class="tenvo-studio__chip" data-testid={`review-${rating}`} aria-keyshortcuts={String(i + 1)} onClick={() => grade(rating)}>
                    {t(RATING_TEXT[rating])} · {preview[rating].label}
                  </button>
                ))}
              </div>
            </>
          ) : (
            <button type="button" class="tenvo-studio__chip" data-testid="review-show" onClick={() => dispatch({ type: 'reveal' })}>{t('reviewShowAnswer')}</button>
          )}
          <p class="tenvo-studio__small">{t('reviewKeysHint')}</p>
        </div>
      ) : session.total > 0 ? (
        <p data-testid="review-complete">
          {t('reviewComplete')} <button type="button" class="tenvo-studio__chip" data-testid="review-continue" onClick={start}>{t('reviewContinue')}</button>
        </p>
      ) : hasCards ? (
        <p data-testid="review-caught-up">{t('reviewCaughtUp')}</p>
      ) : (
        <button type="button" class="tenvo-studio__chip" data-testid="review-starter" onClick={() => void addStarter()}>{t('reviewStarter')}</button>
      )}
      <ResetButton />
    </section>
  );
}
