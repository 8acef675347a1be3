import { createContext } from 'preact';
import { useContext } from 'preact/hooks';
import type { InterfaceLanguage } from '../i18n/languages';
import type { FeatureSwitch } from '../remote/featureSwitches';
import type { SessionUser } from '../session/contracts';
import type { Navigation, NavigationState } from './navigation';
import type { Role, Tab } from './tabs';

/** What every screen receives from the frame. */
export interface ShellContextValue {
  readonly lang: InterfaceLanguage;
  readonly role: Role | null;
  readonly setUserRole: (role: Role | null) => void;
  readonly profile: SessionUser | null;
  readonly dark: boolean;
  readonly setDark: (dark: boolean) => void;
  readonly activeTab: Tab;
  readonly setActiveTab: (tab: Tab) => void;
  readonly navigation: Navigation;
  readonly state: NavigationState;
  readonly signOut: () => void;
  /** Whether a remote feature switch is on. */
  readonly isOn: (key: FeatureSwitch) => boolean;
}

export const ShellContext = createContext<ShellContextValue | null>(null);

export function useShell(): ShellContextValue {
  const value = useContext(ShellContext);
  if (!value) throw new Error('useShell must be used inside the application frame');
  return value;
}
