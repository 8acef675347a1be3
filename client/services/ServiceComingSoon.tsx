import { useShell } from '../app/shellContext';
import { shellText } from '../app/shellMessages';
import { Placeholder } from '../ui/Placeholder';

export default function ServiceComingSoon({ mapEnabled }: { mapEnabled: boolean }) {
  const { lang, navigation } = useShell();
  return (
    <Placeholder title={shellText(lang, 'titleService')} testId="screen-service">
      {mapEnabled && (
        <button type="button" class="tenvo-button" onClick={() => navigation.openMap()}>
          {shellText(lang, 'openMap')}
        </button>
      )}
    </Placeholder>
  );
}
