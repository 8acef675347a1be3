// Logic tests see every catalogue with all seven languages loaded, as a page would after it
// had used each of them; the catalogue's own tests build fresh catalogues to watch loading.
import { loadAllMessages } from '../../core/i18n/catalogue';

import.meta.glob('../../**/messages/index.ts', { eager: true });
await loadAllMessages();
