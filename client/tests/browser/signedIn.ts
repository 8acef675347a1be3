// A browser profile holding a fresh session of a stand-in account, as the client stores one.
import type { Page } from 'playwright-core';

interface LoginAnswer {
  token: string;
  refreshToken: string;
  sessionId: string;
  refreshExpiresAt: string;
  user: unknown;
}

/** Signs in on the stand-in and seeds the page's profile with the session before it loads. */
export async function seedSignedIn(page: Page, baseUrl: string, login: Record<string, unknown>): Promise<void> {
  const answer = (await (
    await fetch(`${baseUrl}/api/auth/login`, { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(login) })
  ).json()) as LoginAnswer;
  await page.context().addInitScript((a: LoginAnswer) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('tenvo_jwt_token', a.token);
    localStorage.setItem('tenvo_refresh_token', a.refreshToken);
    localStorage.setItem('tenvo_session_id_v1', a.sessionId);
    localStorage.setItem('tenvo_refresh_expires_at_v1', String(a.refreshExpiresAt));
    localStorage.setItem('tenvo_auth_user', JSON.stringify(a.user));
    localStorage.setItem('tenvo_user_session', JSON.stringify(a.user));
  }, answer);
}
