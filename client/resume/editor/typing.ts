// The typing animation for text the voice agent or the AI polish writes: the field is scrolled
// into view, made read-only and filled a few characters at a time, so the user sees where the
// text goes. A newer animation cancels the running one.

export interface TypingPlan {
  readonly delayMs: number;
  readonly chunk: number;
  readonly intervalMs: number;
}

/** How a text is typed; null when it is set at once (reduced motion, empty text). */
export function typingPlan(text: string, reducedMotion: boolean): TypingPlan | null {
  if (reducedMotion || text.length === 0) return null;
  const length = [...text].length;
  return { delayMs: 180, chunk: Math.ceil(length / 20), intervalMs: length <= 16 ? 42 : length <= 60 ? 28 : 22 };
}

export interface Typer {
  /** Types the text into the field; answers false when a newer animation or `cancel` stopped it. */
  type(element: HTMLInputElement | HTMLTextAreaElement, text: string): Promise<boolean>;
  cancel(): void;
}

export function createTyper(win: Window): Typer {
  let generation = 0;
  const wait = (ms: number) => new Promise<void>((resolve) => win.setTimeout(resolve, ms));
  const reducedMotion = () => win.matchMedia?.('(prefers-reduced-motion: reduce)').matches === true;
  return {
    async type(element, text) {
      const mine = ++generation;
      const plan = typingPlan(text, reducedMotion());
      if (!plan) return true;
      const characters = [...text];
      const wasReadOnly = element.readOnly;
      element.scrollIntoView({ block: 'center', behavior: reducedMotion() ? 'auto' : 'smooth' });
      element.readOnly = true;
      element.classList.add('is-typing');
      try {
        await wait(plan.delayMs);
        for (let shown = plan.chunk; ; shown += plan.chunk) {
          if (mine !== generation) return false;
          element.value = characters.slice(0, shown).join('');
          if (shown >= characters.length) return true;
          await wait(plan.intervalMs);
        }
      } finally {
        element.readOnly = wasReadOnly;
        element.classList.remove('is-typing');
      }
    },
    cancel() {
      generation += 1;
    },
  };
}
