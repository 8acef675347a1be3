import { useShell } from '../core/navigation/shellContext';
import { Placeholder } from '../ui/Placeholder';
import { openMap } from '../map';
import { serviceMessages as messages } from './messages';

export default function ServiceComingSoon() {
  const { lang, navigation, isOn } = useShell();
  return (
    <Placeholder title={messages.text(lang, 'titleService')} testId="screen-service">
      {isOn('map') && (
        <button type="button" class="tenvo-button" onClick={() => openMap(navigation)}>
          {messages.text(lang, 'openMap')}
        </button>
      )}
    </Placeholder>
  );
}
