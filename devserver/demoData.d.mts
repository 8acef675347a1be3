import type { AccountStatus } from './server.mjs';

export interface DemoUser {
  id: string;
  email: string;
  role: 'driver' | 'company' | 'agency';
  fullName: string;
  companyName: string;
  phone: string;
  avatar: string;
  profileData: Record<string, unknown>;
  verification: unknown;
  deletion: unknown;
  createdAt: string;
  status: AccountStatus;
  until: string | null;
  reason: string | null;
}

export function demoUsers(): DemoUser[];
export function demoJobs(): Record<string, unknown>[];
export function demoSchools(): Record<string, unknown>[];
export function demoContent(): Record<string, unknown>;
export function demoAppConfig(webOrigin: string): Record<string, unknown>;
