import type { ComponentChildren } from 'preact';
import { uiMessages } from './messages';

/** A screen whose feature is not built yet: its title and a short note. */
export function Placeholder({ title, testId, children }: { title: string; testId: string; children?: ComponentChildren }) {
  return (
    <section class="tenvo-placeholder" data-testid={testId} aria-label={title}>
      <h1 class="tenvo-placeholder__title">{title}</h1>
      <p class="tenvo-placeholder__note">{uiMessages.translate('comingSoon')}</p>
      {children}
    </section>
  );
}
