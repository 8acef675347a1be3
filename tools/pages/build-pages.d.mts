export const ROOT: string;
export function releaseConfig(): { supportEmail: string; apiOrigin: string; services: Record<string, string> };
export function renderPages(config?: ReturnType<typeof releaseConfig>): { file: string; text: string }[];
export function renderAssets(config?: ReturnType<typeof releaseConfig>): { file: string; text: string }[];
