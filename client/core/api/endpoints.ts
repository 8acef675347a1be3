/** Paths of the platform API, appended to the API base. */
export const API_ENDPOINTS = Object.freeze({
  LOGIN: '/api/auth/login',
  REGISTER: '/api/auth/register',
  ME: '/api/auth/me',
  SEND_OTP: '/api/auth/send-otp',
  VERIFY_OTP: '/api/auth/verify-otp',
  NOTIFY_COMPANY: '/api/auth/notify-company',
  RESET_PASSWORD: '/api/auth/reset-password',
  CHECK_EMAIL: '/api/auth/check-email',
  VERIFICATION: '/api/auth/me/verification',
  LICENSE: '/api/auth/me/license',
  DELETE_REQUEST: '/api/auth/me/delete-request',
  DELETE_REQUEST_CANCEL: '/api/auth/me/delete-request/cancel',
  REFRESH_TOKEN: '/api/auth/refresh',
  LOGOUT: '/api/auth/logout',
  SESSIONS: '/api/auth/sessions',
  JOBS: '/api/jobs',
  SCHOOLS: '/api/schools',
  APPLICATIONS: '/api/applications',
  CHAT: '/api/chat',
});

export type ApiEndpointKey = keyof typeof API_ENDPOINTS;

/** Calls the pipeline treats as authentication: no proactive refresh, no 401 recovery. */
export const AUTH_CALL_PATHS: readonly string[] = [
  API_ENDPOINTS.REFRESH_TOKEN,
  API_ENDPOINTS.LOGIN,
  API_ENDPOINTS.REGISTER,
  API_ENDPOINTS.SEND_OTP,
  API_ENDPOINTS.VERIFY_OTP,
  API_ENDPOINTS.RESET_PASSWORD,
  API_ENDPOINTS.LOGOUT,
];

/** Calls a person makes from a sign-in form: their failures are user actions by default. */
export const AUTH_FORM_PATHS: readonly string[] = [
  API_ENDPOINTS.LOGIN,
  API_ENDPOINTS.REGISTER,
  API_ENDPOINTS.SEND_OTP,
  API_ENDPOINTS.VERIFY_OTP,
  API_ENDPOINTS.RESET_PASSWORD,
];

export const isAuthCall = (url: string): boolean => AUTH_CALL_PATHS.some((path) => url.includes(path));
export const isAuthFormCall = (url: string): boolean => AUTH_FORM_PATHS.some((path) => url.includes(path));
