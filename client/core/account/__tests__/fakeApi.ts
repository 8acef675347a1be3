import type { RequestOptions } from '../../api/pipeline';
import { createEmailCodeService } from '../emailCodes';

export interface SentRequest {
  url: string;
  method: string;
  headers: Record<string, string>;
  body: Record<string, unknown> | null;
  credentials: RequestCredentials | undefined;
  cache: RequestCache | undefined;
}

type Answer = Response | Error | ((request: SentRequest, signal: AbortSignal | null | undefined) => Promise<Response>);

export const json = (status: number, body: unknown, headers: Record<string, string> = {}): Response =>
  new Response(typeof body === 'string' ? body : JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json', ...headers } });

/** A request function answering from a queue, recording what was sent. */
export function fakeRequest(...answers: Answer[]) {
  const sent: SentRequest[] = [];
  const request = async (url: string, options: RequestOptions = {}): Promise<Response> => {
    const headers: Record<string, string> = {};
    new Headers(options.headers).forEach((value, name) => (headers[name] = value));
    const entry: SentRequest = {
      url,
      method: options.method ?? 'GET',
      headers,
      body: typeof options.body === 'string' ? (JSON.parse(options.body) as Record<string, unknown>) : null,
      credentials: options.credentials,
      cache: options.cache,
    };
    sent.push(entry);
    const answer = answers.shift();
    if (!answer) throw new Error('no answer scripted');
    if (answer instanceof Error) throw answer;
    if (typeof answer === 'function') return answer(entry, options.signal);
    return answer;
  };
  return { request, sent };
}

export const NOW = Date.UTC(2026, 11, 13, 3, 0, 0);

/** The service over a scripted request, a fixed clock and real timers; `logs` collects log lines. */
export function serviceWith(...answers: Answer[]) {
  const fake = fakeRequest(...answers);
  const logs: unknown[][] = [];
  const service = createEmailCodeService({
    request: fake.request,
    apiBase: 'https://api.example.test',
    deviceHeaders: () => ({ 'X-Tenvo-Device-Id': 'dev-1', 'X-Tenvo-Platform': 'desktop' }),
    now: () => NOW,
    setTimeout: (callback, ms) => setTimeout(callback, ms),
    clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    log: (...line) => logs.push(line),
  });
  return { service, sent: fake.sent, logs };
}
