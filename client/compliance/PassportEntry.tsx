// The profile's entry to the candidate's own document passport.
import { useShell } from '../core/navigation/shellContext';
import { complianceMessages as messages } from './messages';
import { openDocumentPassport } from './passportAddress';

export function PassportEntry() {
  const { lang, navigation } = useShell();
  return (
    <button type="button" class="tenvo-profile__entry" data-testid="open-document-passport" onClick={() => openDocumentPassport(navigation)}>
      {messages.text(lang, 'passportEntry')}
    </button>
  );
}
