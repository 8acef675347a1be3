// Vehicle-service workshops and their inquiries, kept in the store's records ('service',
// 'service_inquiry').
//   GET    /api/services                  the active workshops, newest first; mine=1: the caller's
//                                          own, trashed ones included; category, prefecture, q narrow it
//   POST   /api/services                  a workshop company publishes a workshop  { success, service }
//   PATCH  /api/services/:id              its owner changes it                      { success, service }
//   DELETE /api/services/:id              its owner moves it to the trash           { success, service }
//   POST   /api/services/:id/restore      back from the trash                       { success, service }
//   POST   /api/services/:id/inquiries    a signed-in user asks the workshop        { success, inquiry }
//   GET    /api/services/inquiries/mine   the inquiries the caller sent (box "sent") and those its
//                                          workshops received (box "received")      { success, items }
//   PATCH  /api/services/inquiries/:id    the workshop owner answers: status, workshopNote, quotedYen
// Failures answer { success: false, error, code } with 400, 401, 403 or 404.
import { randomBytes } from 'node:crypto';

const VEHICLE_CLASSES = new Set(['keicar_passenger', 'van_keikamotsu', 'medium_truck_2t_4t', 'heavy_truck_10t', 'trailer_special', 'bus_commercial']);
const TIME_WINDOWS = new Set(['anytime', 'morning', 'afternoon', 'evening']);
export const INQUIRY_STATUSES = ['new', 'contacted', 'quoted', 'booked', 'completed', 'declined'];
const LIMITS = { vehicleModel: 120, message: 1000, contactPhone: 40, contactEmail: 120, workshopNote: 1000, title: 200 };
const EMAIL = /^[^\s@]+@[^\s@.]+(\.[^\s@.]+)+$/;

class Refusal extends Error {
  constructor(status, code, message) {
    super(message);
    this.status = status;
    this.code = code;
  }
}
const refuse = (status, code, message) => {
  throw new Refusal(status, code, message);
};

const text = (value, limit = 2000) => (typeof value === 'string' ? value.trim().slice(0, limit) : typeof value === 'number' && Number.isFinite(value) ? String(value) : '');
const texts = (value, limit = 50) => (Array.isArray(value) ? value.map((v) => text(v, 200)).filter(Boolean).slice(0, limit) : []);
const yen = (value) => (typeof value === 'number' && Number.isFinite(value) && value > 0 ? Math.round(value) : 0);

/** The workshop fields the server keeps, bounded as the client bounds them. */
function workshopFields(body) {
  const images = texts(body.images, 8);
  const languages = texts(body.languages, 10);
  return {
    title: text(body.title, LIMITS.title),
    shopName: text(body.shopName, 200),
    serviceCategory: text(body.serviceCategory, 60) || 'shaken',
    certificationType: text(body.certificationType, 60) || 'general_service',
    certificationNumber: text(body.certificationNumber, 100),
    vehicleClasses: texts(body.vehicleClasses, 10),
    serviceFeatures: texts(body.serviceFeatures, 20),
    languages: languages.length ? languages : ['JP'],
    basePriceYen: yen(body.basePriceYen),
    priceDisplay: text(body.priceDisplay, 200),
    statutoryFeeNote: text(body.statutoryFeeNote, 500),
    estimatedDuration: text(body.estimatedDuration, 100),
    prefecture: text(body.prefecture, 40),
    city: text(body.city, 100),
    address: text(body.address, 300),
    nearestStation: text(body.nearestStation, 100),
    businessHours: text(body.businessHours, 200),
    regularHoliday: text(body.regularHoliday, 200),
    phone: text(body.phone, 40),
    description: text(body.description, 4000),
    phoneMode: text(body.phoneMode, 40) || 'public',
    image: text(body.image, 2000) || images[0] || '',
    images,
    serviceMenu: (Array.isArray(body.serviceMenu) ? body.serviceMenu : [])
      .filter((item) => item && typeof item === 'object' && text(item.name))
      .slice(0, 10)
      .map((item) => ({ name: text(item.name, 120), priceYen: typeof item.priceYen === 'number' && item.priceYen >= 0 ? Math.round(item.priceYen) : 0, duration: text(item.duration, 60) })),
  };
}

function inquiryFields(body) {
  const f = {
    vehicleClass: text(body.vehicleClass, 10_000),
    vehicleModel: text(body.vehicleModel, 10_000),
    preferredDate: text(body.preferredDate, 10_000),
    preferredTimeWindow: text(body.preferredTimeWindow, 100) || 'anytime',
    message: text(body.message, 10_000),
    contactPhone: text(body.contactPhone, 10_000),
    contactEmail: text(body.contactEmail, 10_000),
    applicantName: text(body.applicantName, 200),
  };
  if (!f.message && !f.contactPhone && !f.contactEmail) refuse(400, 'CONTACT_REQUIRED', 'A contact phone, e-mail or message is required.');
  for (const field of ['vehicleModel', 'message', 'contactPhone', 'contactEmail']) {
    if (f[field].length > LIMITS[field]) refuse(400, 'VALIDATION_ERROR', `${field} is longer than ${LIMITS[field]} characters.`);
  }
  if (f.contactEmail && !EMAIL.test(f.contactEmail)) refuse(400, 'VALIDATION_ERROR', 'contactEmail is not an e-mail address.');
  if (f.vehicleClass && !VEHICLE_CLASSES.has(f.vehicleClass)) refuse(400, 'VALIDATION_ERROR', 'vehicleClass is not a known vehicle class.');
  if (!TIME_WINDOWS.has(f.preferredTimeWindow)) refuse(400, 'VALIDATION_ERROR', 'preferredTimeWindow is not a known time window.');
  if (f.preferredDate && (!/^\d{4}-\d{2}-\d{2}$/.test(f.preferredDate) || Number.isNaN(Date.parse(`${f.preferredDate}T00:00:00Z`)))) {
    refuse(400, 'VALIDATION_ERROR', 'preferredDate is not a date.');
  }
  return f;
}

export function createServices({ store, auth, now = Date.now }) {
  const iso = () => new Date(now()).toISOString();
  const newId = (prefix) => `${prefix}_${randomBytes(8).toString('hex')}`;

  function caller(req, { write = false } = {}) {
    const who = auth.identify(req);
    if (who.refusal) throw new Refusal(who.refusal[0], who.refusal[1].code, who.refusal[1].error);
    if (write && who.viewOnly) refuse(403, 'VIEW_ONLY', 'This view is read-only.');
    return who.user;
  }

  function ownWorkshop(req, id) {
    const user = caller(req, { write: true });
    const workshop = store.record('service', id);
    if (!workshop) refuse(404, 'NOT_FOUND', 'Workshop not found.');
    if (workshop.authorId !== user.id) refuse(403, 'NOT_OWNER', 'Only the workshop owner can change this workshop.');
    return workshop;
  }

  function save(workshop) {
    const next = { ...workshop, updatedAt: iso() };
    store.putRecord('service', next);
    return next;
  }

  function list(req, query) {
    let items;
    if (query.get('mine') === '1' || query.get('mine') === 'true') {
      const user = caller(req);
      items = store.records('service').filter((w) => w.authorId === user.id);
    } else {
      items = store.records('service').filter((w) => !w.deletedAt);
    }
    const category = query.get('category');
    if (category) items = items.filter((w) => w.serviceCategory === category);
    const prefecture = query.get('prefecture');
    if (prefecture) items = items.filter((w) => w.prefecture === prefecture || String(w.prefecture).startsWith(prefecture));
    const q = query.get('q')?.toLowerCase();
    if (q) items = items.filter((w) => `${w.title} ${w.shopName} ${w.description}`.toLowerCase().includes(q));
    items = [...items].sort((a, b) => String(b.createdAt).localeCompare(String(a.createdAt)) || String(a.id).localeCompare(String(b.id)));
    return [200, { success: true, items, total: items.length }];
  }

  function create(req, body) {
    const user = caller(req, { write: true });
    const companyType = user.profileData?.companyType;
    if (user.role !== 'company' || companyType !== 'auto_service') refuse(403, 'NOT_A_WORKSHOP', 'Only vehicle-service companies can publish workshops.');
    const fields = workshopFields(body);
    if (!fields.title) refuse(400, 'VALIDATION_ERROR', 'A title is required.');
    const at = iso();
    const workshop = { ...fields, id: newId('svc'), authorId: user.id, companyName: user.companyName || user.fullName || '', createdAt: at, updatedAt: at, deletedAt: null };
    store.putRecord('service', workshop);
    return [201, { success: true, service: workshop }];
  }

  function inquiryView(inquiry, userId) {
    const workshop = store.record('service', inquiry.serviceId);
    return { ...inquiry, serviceTitle: workshop?.title ?? inquiry.serviceTitle, box: inquiry.userId === userId ? 'sent' : 'received' };
  }

  function route(req, url, body) {
    const path = url.pathname;
    const method = req.method;
    if (path === '/api/services') {
      if (method === 'GET') return list(req, url.searchParams);
      if (method === 'POST') return create(req, body);
      return null;
    }
    if (path === '/api/services/inquiries/mine' && method === 'GET') {
      const user = caller(req);
      const owned = new Set(store.records('service').filter((w) => w.authorId === user.id).map((w) => w.id));
      const items = store
        .records('service_inquiry')
        .filter((inquiry) => inquiry.userId === user.id || owned.has(inquiry.serviceId))
        .sort((a, b) => String(b.createdAt).localeCompare(String(a.createdAt)))
        .map((inquiry) => inquiryView(inquiry, user.id));
      return [200, { success: true, items }];
    }
    const answer = /^\/api\/services\/inquiries\/([^/]+)$/.exec(path);
    if (answer && method === 'PATCH') {
      const user = caller(req, { write: true });
      const inquiry = store.record('service_inquiry', decodeURIComponent(answer[1]));
      if (!inquiry) refuse(404, 'NOT_FOUND', 'Inquiry not found.');
      if (store.record('service', inquiry.serviceId)?.authorId !== user.id) refuse(403, 'NOT_OWNER', 'Only the workshop owner can answer this inquiry.');
      const status = text(body.status, 40) || inquiry.status;
      if (!INQUIRY_STATUSES.includes(status)) refuse(400, 'VALIDATION_ERROR', 'status is not a known inquiry status.');
      const note = typeof body.workshopNote === 'string' ? body.workshopNote.trim() : inquiry.workshopNote ?? '';
      if (note.length > LIMITS.workshopNote) refuse(400, 'VALIDATION_ERROR', `workshopNote is longer than ${LIMITS.workshopNote} characters.`);
      const quoted = body.quotedYen === null || body.quotedYen === undefined || body.quotedYen === '' ? null : Number(body.quotedYen);
      if (quoted !== null && !(Number.isFinite(quoted) && quoted >= 0)) refuse(400, 'VALIDATION_ERROR', 'quotedYen is not an amount of yen.');
      const next = { ...inquiry, status, workshopNote: note, quotedYen: quoted === null ? null : Math.round(quoted), updatedAt: iso() };
      store.putRecord('service_inquiry', next);
      return [200, { success: true, inquiry: inquiryView(next, user.id) }];
    }
    const one = /^\/api\/services\/([^/]+)(\/restore|\/inquiries)?$/.exec(path);
    if (!one) return null;
    const id = decodeURIComponent(one[1]);
    if (one[2] === '/restore' && method === 'POST') {
      const workshop = ownWorkshop(req, id);
      return [200, { success: true, service: save({ ...workshop, deletedAt: null }) }];
    }
    if (one[2] === '/inquiries' && method === 'POST') {
      const user = caller(req, { write: true });
      const workshop = store.record('service', id);
      if (!workshop || workshop.deletedAt) refuse(404, 'NOT_FOUND', 'Workshop not found.');
      const at = iso();
      const inquiry = { ...inquiryFields(body), id: newId('inq'), serviceId: id, serviceTitle: workshop.title, userId: user.id, status: 'new', workshopNote: '', quotedYen: null, createdAt: at, updatedAt: at };
      store.putRecord('service_inquiry', inquiry);
      return [201, { success: true, inquiry: inquiryView(inquiry, user.id) }];
    }
    if (one[2]) return null;
    if (method === 'GET') {
      const workshop = store.record('service', id);
      return workshop && !workshop.deletedAt ? [200, { success: true, service: workshop }] : [404, { success: false, error: 'Workshop not found.', code: 'NOT_FOUND' }];
    }
    if (method === 'PATCH') {
      const workshop = ownWorkshop(req, id);
      const fields = workshopFields({ ...workshop, ...body });
      if (!fields.title) refuse(400, 'VALIDATION_ERROR', 'A title is required.');
      return [200, { success: true, service: save({ ...workshop, ...fields }) }];
    }
    if (method === 'DELETE') {
      const workshop = ownWorkshop(req, id);
      return [200, { success: true, service: save({ ...workshop, deletedAt: iso() }) }];
    }
    return null;
  }

  return {
    /** Answers a /api/services request as [status, body], or null for a path it does not know. */
    handle(req, url, rawBody) {
      if (!url.pathname.startsWith('/api/services')) return null;
      let body = {};
      if (rawBody) {
        try {
          body = JSON.parse(rawBody);
        } catch {
          return [400, { success: false, error: 'The request body is not JSON.', code: 'VALIDATION_ERROR' }];
        }
        if (!body || typeof body !== 'object' || Array.isArray(body)) body = {};
      }
      try {
        return route(req, url, body);
      } catch (error) {
        if (!(error instanceof Refusal)) throw error;
        return [error.status, { success: false, error: error.message, code: error.code }];
      }
    },
  };
}
