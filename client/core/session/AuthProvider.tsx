import { createContext, type ComponentChildren } from 'preact';
import { useContext, useEffect, useMemo } from 'preact/hooks';
import { useStore } from '../store/useStore';
import { browserAuthEnvironment, createAuthStateController, type AuthContextValue, type AuthEnvironment } from './authState';
import type { AdminViewApi, AuthServiceApi } from './contracts';

const AuthContext = createContext<AuthContextValue | null>(null);

export interface AuthProviderProps {
  readonly service: AuthServiceApi;
  readonly adminView: AdminViewApi;
  /** The window, storage and timers; the page's own unless a test passes its own. */
  readonly environment?: AuthEnvironment;
  readonly children?: ComponentChildren;
}

/** Holds the authentication state for everything rendered inside it. */
export function AuthProvider({ service, adminView, environment, children }: AuthProviderProps) {
  const controller = useMemo(
    () => createAuthStateController({ ...(environment ?? browserAuthEnvironment()), service, adminView }),
    [service, adminView, environment],
  );
  const state = useStore(controller);
  useEffect(() => controller.start(), [controller]);

  const value = useMemo<AuthContextValue>(
    () => ({
      ...state,
      setUserRole: controller.setUserRole,
      login: controller.login,
      register: controller.register,
      switchAccount: controller.switchAccount,
      logout: controller.logout,
      logoutKeepSaved: controller.logoutKeepSaved,
      forgetSavedAccount: controller.forgetSavedAccount,
      refreshUser: controller.refreshUser,
      updateProfile: controller.updateProfile,
    }),
    [state, controller],
  );
  return <AuthContext.Provider value={value}>{children}</AuthContext.Provider>;
}

export function useAuth(): AuthContextValue {
  const value = useContext(AuthContext);
  if (!value) throw new Error('useAuth must be used within an AuthProvider');
  return value;
}
