// Hands the editor's PDF actions their generator, loaded only when the first PDF is made.
import { registerResumePdf } from '../pdfExport';

registerResumePdf(() => import('./generator').then((module) => module.generateRirekishoBlob));
