// Money as the platform shows it: "¥" and Japanese digit grouping.
export const formatYen = (yen: number): string => `¥${Math.round(yen).toLocaleString('ja-JP')}`;

/** The message of a failed call, else the fallback text. */
export const errorText = (error: unknown, fallback: string): string => (error instanceof Error && error.message ? error.message : fallback);
