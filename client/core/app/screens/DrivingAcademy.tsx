import { useShell } from '../shellContext';
import { shellText } from '../shellMessages';
import { Placeholder } from './Placeholder';

export default function DrivingAcademy() {
  const { lang, state } = useShell();
  return (
    <Placeholder title={shellText(lang, 'titleAcademy')} testId="screen-academy">
      {state.schoolSearch && <p data-testid="school-search">{shellText(lang, 'searchFor', { q: state.schoolSearch })}</p>}
    </Placeholder>
  );
}
