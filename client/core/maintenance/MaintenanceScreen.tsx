import { useEffect, useRef } from 'preact/hooks';
import { coreMessage } from '../i18n/coreMessages';
import type { InterfaceLanguage } from '../i18n/languages';
import './maintenance.css';

export interface MaintenanceScreenProps {
  readonly lang: InterfaceLanguage;
  readonly onReload: () => void;
}

/** Lies over everything while the platform is switched to maintenance. */
export default function MaintenanceScreen({ lang, onReload }: MaintenanceScreenProps) {
  const reload = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    reload.current?.focus();
    return () => previous?.focus();
  }, []);
  // The only control keeps the focus: nothing behind the dialog can be reached.
  const keepFocus = (event: KeyboardEvent) => {
    if (event.key === 'Tab') {
      event.preventDefault();
      reload.current?.focus();
    }
  };
  return (
    <div class="tenvo-maintenance" role="dialog" aria-modal="true" aria-labelledby="tenvo-maintenance-title" aria-describedby="tenvo-maintenance-body" data-testid="maintenance-screen" onKeyDown={keepFocus}>
      <div class="tenvo-maintenance__card">
        <div class="tenvo-maintenance__icon" aria-hidden="true">
          🛠️
        </div>
        <h1 id="tenvo-maintenance-title">{coreMessage(lang, 'maintenanceTitle')}</h1>
        <p id="tenvo-maintenance-body">{coreMessage(lang, 'maintenanceBody')}</p>
        <button ref={reload} type="button" class="tenvo-maintenance__reload" onClick={onReload}>
          {coreMessage(lang, 'maintenanceReload')}
        </button>
      </div>
    </div>
  );
}
