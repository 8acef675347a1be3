// What the editor reaches outside itself: the application's profile save (one per window, so a
// save scheduled by a screen still goes out after the screen closes), the unsent-profile draft,
// the AI chat call and the postal-code services. The editor takes them as one value, so a test
// page can hand it its own.
import { buildConfig } from '../../core/buildConfig';
import { API_BASE, accountScope, authorizedRequest, drafts } from '../../core/runtime';
import { isRecord } from '../../core/records';
import { browserHost } from '../../core/store/host';
import { createPostalLookup, type PostalResult } from '../../jobs';
import { createProfileSaver, type ProfileSaver } from '../profileSave';
import { polishText, type PolishResult } from '../polish';
import type { TemplateSection } from '../catalogues/templates';

const UNSENT_KIND = 'profile_sync_pending';

/** The save function and account the saver uses, replaced by each screen that draws. */
export interface SaveTarget {
  send: (changes: Record<string, unknown>) => Promise<unknown>;
  canSave: () => boolean;
}

let target: SaveTarget = { send: () => Promise.resolve(null), canSave: () => false };
let saver: ProfileSaver | null = null;

function bindProfileSave(next: SaveTarget): void {
  target = next;
}

function profileSaver(): ProfileSaver {
  saver ??= createProfileSaver({
    host: browserHost(window),
    send: (body) => target.send({ ...body }),
    canSave: () => target.canSave(),
    keepUnsent: (profile) => (profile ? drafts.writeDraft(UNSENT_KIND, accountScope(), profile) : drafts.removeDraft(UNSENT_KIND, accountScope())),
  });
  return saver;
}

/** The profile this account changed on this device but the server has not confirmed yet, if any. */
function unsentProfile(): Record<string, unknown> | null {
  const stored = drafts.readDraft<unknown>(UNSENT_KIND, accountScope(), null);
  return isRecord(stored) ? stored : null;
}

async function sendChat(body: Readonly<Record<string, unknown>>, signal: AbortSignal): Promise<unknown> {
  const response = await authorizedRequest(`${API_BASE}/api/ai/v2/chat`, { method: 'POST', body: JSON.stringify(body), signal, isUserAction: true });
  if (!response.ok) throw new Error(`chat answered ${response.status}`);
  return response.json();
}

const polishWithAi = (section: TemplateSection, draft: string): Promise<PolishResult> =>
  polishText(section, draft, { send: sendChat, setTimeout: (callback, ms) => window.setTimeout(callback, ms), clearTimeout: (handle) => window.clearTimeout(handle as number) });

const lookup = createPostalLookup({
  fetch: (url, init) => window.fetch(url, init),
  primaryOrigin: buildConfig.services.postalPrimary ?? '',
  secondaryOrigin: buildConfig.services.postalSecondary ?? '',
});

const lookupPostalCode = (code: string, signal: AbortSignal): Promise<PostalResult> => lookup(code, signal);

/** An address of a stored photo the window can show: media paths are served by the API server. */
const photoSource = (value: string): string => (value.startsWith('/api/media/') ? `${API_BASE}${value}` : value);

export interface EditorServices {
  readonly bindProfileSave: (target: SaveTarget) => void;
  readonly profileSaver: () => ProfileSaver;
  readonly unsentProfile: () => Record<string, unknown> | null;
  readonly polishWithAi: (section: TemplateSection, draft: string) => Promise<PolishResult>;
  readonly lookupPostalCode: (code: string, signal: AbortSignal) => Promise<PostalResult>;
  readonly photoSource: (value: string) => string;
}

export const editorServices: EditorServices = { bindProfileSave, profileSaver, unsentProfile, polishWithAi, lookupPostalCode, photoSource };
