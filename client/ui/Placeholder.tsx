import type { ComponentChildren } from 'preact';
import { useShell } from '../app/shellContext';
import { shellText } from '../app/shellMessages';

/** A screen whose feature is not built yet: its title and a short note. */
export function Placeholder({ title, testId, children }: { title: string; testId: string; children?: ComponentChildren }) {
  const { lang } = useShell();
  return (
    <section class="tenvo-placeholder" data-testid={testId} aria-label={title}>
      <h1 class="tenvo-placeholder__title">{title}</h1>
      <p class="tenvo-placeholder__note">{shellText(lang, 'comingSoon')}</p>
      {children}
    </section>
  );
}
