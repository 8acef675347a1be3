import { useShell } from '../../app/shellContext';
import { shellText } from '../../app/shellMessages';
import { Placeholder } from '../../ui/Placeholder';

export default function DrivingAcademy() {
  const { lang, state } = useShell();
  return (
    <Placeholder title={shellText(lang, 'titleAcademy')} testId="screen-academy">
      {state.schoolSearch && <p data-testid="school-search">{shellText(lang, 'searchFor', { q: state.schoolSearch })}</p>}
    </Placeholder>
  );
}
