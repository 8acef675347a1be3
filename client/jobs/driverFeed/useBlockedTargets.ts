// The ids the user blocked, read again whenever "tenvo:blocked-targets-changed" is announced.
import { useEffect, useMemo, useState } from 'preact/hooks';

export const BLOCKED_TARGETS_EVENT = 'tenvo:blocked-targets-changed';

const NO_BLOCKS: ReadonlySet<string> = new Set();

export function useBlockedTargets(read: (() => ReadonlySet<string>) | undefined): ReadonlySet<string> {
  const [version, setVersion] = useState(0);
  useEffect(() => {
    const onChange = () => setVersion((n) => n + 1);
    window.addEventListener(BLOCKED_TARGETS_EVENT, onChange);
    return () => window.removeEventListener(BLOCKED_TARGETS_EVENT, onChange);
  }, []);
  return useMemo(() => read?.() ?? NO_BLOCKS, [read, version]);
}
