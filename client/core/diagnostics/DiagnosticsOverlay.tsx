import { useEffect, useMemo, useState } from 'preact/hooks';
import { getInterfaceLanguage, subscribeInterfaceLanguage } from '../i18n/interfaceLanguage';
import type { GuardianContext, HealHandlers } from './guardianTypes';
import { guardian } from './instance';
import { TenvoGuardianHUD } from './TenvoGuardianHUD';

export interface DiagnosticsOverlayProps {
  /** The shell's state; the interface language is filled in here. */
  readonly context?: Partial<GuardianContext>;
  readonly healHandlers?: HealHandlers;
  readonly updateBannerVisible?: boolean;
}

/** The page's diagnostics banner and drawer, following the interface language. */
export function DiagnosticsOverlay({ context, healHandlers, updateBannerVisible }: DiagnosticsOverlayProps) {
  const [lang, setLang] = useState(getInterfaceLanguage());
  useEffect(() => subscribeInterfaceLanguage(setLang), []);
  const snapshot = useMemo(() => ({ langSelected: true, ...context, currentLang: lang }), [context, lang]);
  return <TenvoGuardianHUD guardian={guardian} context={snapshot} {...(healHandlers ? { healHandlers } : {})} updateBannerVisible={updateBannerVisible ?? false} />;
}
