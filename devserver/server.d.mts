import type { Server } from 'node:http';
import type { AddressInfo } from 'node:net';

export interface ScriptRule {
  path?: string;
  pathPrefix?: string;
  method?: string;
  /** How many requests the rule answers; every one until cleared when absent. */
  times?: number;
  delayMs?: number;
  status?: number;
  body?: unknown;
  headers?: Record<string, string>;
  /** Destroy the connection without an answer. */
  drop?: boolean;
  /** Never answer. */
  hang?: boolean;
}

export interface LoggedRequest {
  seq: number;
  at: string;
  method: string;
  path: string;
  query: string;
  /** Header names in lower case, as sent. */
  headers: Record<string, string>;
  body: string;
  status: number | null;
  outcome: 'pending' | 'answered' | 'dropped' | 'hung' | 'closed';
}

export interface DevUser {
  id: string;
  email: string;
  role: 'driver' | 'company' | 'agency';
  fullName: string;
  companyName: string;
  phone?: string;
  avatar?: string;
  profileData: Record<string, unknown>;
  verification?: unknown;
  deletion?: unknown;
  createdAt: string;
  /** Internal standing, never answered to clients. */
  status: AccountStatus;
  until: string | null;
  reason: string | null;
  passwordHash: string;
}

export type AccountStatus = 'active' | 'suspended' | 'disabled';

export interface DevSession {
  id: string;
  userId: string;
  deviceId: string;
  platform: string;
  appVersion: string;
  deviceName: string;
  createdAt: string;
  lastSeenAt: string;
  revokedAt: string | null;
  revokedReason: string | null;
}

export interface AuthSettings {
  accessTtlSeconds: number;
  refreshTtlSeconds: number;
}

export interface AuthStats extends AuthSettings {
  loginCalls: number;
  logins: number;
  registrations: number;
  refreshCalls: number;
  /** Refresh calls answered with new tokens. */
  refreshes: number;
  /** Rotated refresh tokens presented again (each ended its session). */
  refreshReuses: number;
  logoutCalls: number;
  /** Sessions started since the last reset, and those not ended (revoked). */
  sessions: number;
  liveSessions: number;
}

/** Accounts and sessions, as the admin API's /__admin/auth paths steer them. */
export interface DevAuth {
  /** The live token lifetimes (read-only view; change them with setTtl). */
  readonly settings: Readonly<AuthSettings>;
  /** Changes either lifetime (whole seconds, 1 up to 400 days); throws on a bad value. */
  setTtl(change: Partial<AuthSettings>): AuthSettings;
  /** A read-only view token (scope "impersonate") for a user; throws for an unknown user. */
  viewAs(input: { userId?: string; email?: string; ttlSeconds?: number }): { token: string; expiresAt: string };
  setAccountStatus(input: { userId: string; status: AccountStatus; until?: string | null; reason?: string | null }): void;
  /** Ends one session or every session of a user; answers how many were live. */
  revokeSessions(input: { sessionId?: string; userId?: string }): number;
  liveSessions(userId: string): DevSession[];
  stats(): AuthStats;
}

export interface CodeSettings {
  resendAfterSec: number;
  expiresInSec: number;
  maxAttempts: number;
  /** Codes per address per hour. */
  sendLimit: number;
  /** Answer sends as queued by the mail server. */
  delayed: boolean;
}

/** E-mail codes and notification mails, as the admin API's /__admin/codes paths steer them. */
export interface DevCodes {
  lastCode(email: string): { code: string; sessionId: string; expiresAt: string; attempts: number } | null;
  mails(): Array<Record<string, string>>;
  readonly settings: CodeSettings;
  setSettings(change: Partial<CodeSettings>): CodeSettings;
  reset(): void;
}

export interface DevStore {
  document(name: string): unknown;
  setDocument(name: string, body: unknown): void;
  list(kind: string, options?: { limit?: number; offset?: number }): { items: unknown[]; total: number };
  records(kind: 'job' | 'school'): readonly Record<string, unknown>[];
  record(kind: 'job' | 'school', id: string): Record<string, unknown> | null;
  putRecord(kind: 'job' | 'school', record: Record<string, unknown>): void;
  reset(): void;
  close(): void;
}

export interface UpdateReleaseInput {
  version: string;
  notes?: string;
  pubDate?: string;
  /** The package on disk (an absolute path). */
  file: string;
  /** The text of the package's .minisig file. */
  signature: string;
  /** Serve the package with one byte flipped (same length). */
  tamper?: boolean;
  /** Answer url and signature at the top level instead of under platforms. */
  topLevel?: boolean;
  chunkBytes?: number;
  chunkDelayMs?: number;
  /** Hold each download after its first piece until openGate(). */
  gate?: boolean;
}

export interface UpdateRelease extends Required<UpdateReleaseInput> {}

export interface DevUpdates {
  readonly release: UpdateRelease | null;
  /** Sets the offered release, or clears it with null; throws on a malformed one. */
  setRelease(input: UpdateReleaseInput | null): UpdateRelease | null;
  /** Lets downloads held at the gate go on. */
  openGate(): void;
  /** Package downloads served, oldest first. */
  readonly downloads: { version: string; tampered: boolean }[];
  reset(): void;
}

export type ListingKind = 'job' | 'school';
export type ListingRecord = Record<string, unknown> & { id: string | number };

export interface ListingMode {
  /** Answer bare arrays without cursor or server time. */
  legacy: boolean;
  /** Every page names the cursor it was asked for. */
  repeatCursor: boolean;
  /** Pages hold at most this many records (null: as asked). */
  maxPage: number | null;
}

/** The job and school listings, as the admin API's /__admin/listings paths steer them. */
export interface DevListings {
  readonly mode: ListingMode;
  /** Adds or replaces a record (a new `updatedAt`); throws without an id. */
  upsert(kind: ListingKind, record: ListingRecord): ListingRecord;
  change(kind: ListingKind, id: string, fields: Record<string, unknown>): ListingRecord | null;
  /** Leaves a tombstone: status "deleted", `isActive` false, a new `updatedAt`. */
  remove(kind: ListingKind, id: string): ListingRecord | null;
  restore(kind: ListingKind, id: string): ListingRecord | null;
  active(kind: ListingKind): ListingRecord[];
  reset(): void;
}

/** A registered device; its token is kept only as a SHA-256 hash. */
export interface DevDevice {
  userId: string;
  tokenHash: string;
  platform: string;
  kind: string;
  locale: string;
  appVersion: string;
  hasSubscription: boolean;
  createdAt: string;
  updatedAt: string;
}

/** A notification as the list answers it (with whatever else it was pushed with). */
export interface DevNotification {
  id: string;
  type: string;
  createdAt: string;
  readAt: string | null;
  read: boolean;
  [field: string]: unknown;
}

/** Devices and notifications, as the admin API's /__admin/notifications paths steer them. */
export interface DevNotifications {
  /** Adds a notification: `userId` or `email` makes it personal, neither a broadcast. Throws on a bad one. */
  push(input: Record<string, unknown>): DevNotification;
  devices(): DevDevice[];
  preferencesOf(userId: string): Record<string, unknown> | null;
  listFor(userId: string): DevNotification[];
}

export interface DevServer {
  server: Server;
  listings: DevListings;
  notifications: DevNotifications;
  updates: DevUpdates;
  store: DevStore;
  auth: DevAuth;
  codes: DevCodes;
  requests: LoggedRequest[];
  clearRequests(): void;
  script(rule: ScriptRule): number;
  clearScripts(): void;
  listen(port?: number, host?: string): Promise<AddressInfo>;
  close(): Promise<void>;
}

export interface DevServerOptions {
  clientDir?: string;
  assetsDir?: string;
  dataDir?: string;
  webOrigin?: string;
  /** Signs every token (HS256); a random secret per server when absent. */
  jwtSecret?: string;
  /** The demo accounts' password; "tenvo-demo-2026" when absent. */
  demoPassword?: string;
  /** The clock in milliseconds since the epoch (tests pass a fake one). */
  now?: () => number;
  /** Start values of the token lifetimes (15 minutes and 30 days when absent); reset returns to them. */
  accessTtlSeconds?: number;
  refreshTtlSeconds?: number;
}

export function createDevServer(options?: DevServerOptions): DevServer;
