import { useShell } from '../../core/navigation/shellContext';
import { Placeholder } from '../../ui/Placeholder';
import { jobScreenMessages as messages } from './messages';

export default function DrivingAcademy() {
  const { lang, state } = useShell();
  const search = state.searches.academy;
  return (
    <Placeholder title={messages.text(lang, 'titleAcademy')} testId="screen-academy">
      {search && <p data-testid="school-search">{messages.text(lang, 'searchFor', { q: search })}</p>}
    </Placeholder>
  );
}
