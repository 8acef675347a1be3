// The resume editor as a profile page: the frame's language and role, the session's account.
import type { SubPageProps } from '../../core/features/manifest';
import { useShell } from '../../core/navigation/shellContext';
import { useAuth } from '../../core/session/AuthProvider';
import '../pdf/register';
import { editorServices } from './editorServices';
import { ResumeEditor } from './ResumeEditor';

export default function ResumeEditorPage({ onClose }: SubPageProps) {
  const { lang, role } = useShell();
  const { user, isAuthenticated, updateProfile } = useAuth();
  return <ResumeEditor lang={lang} role={role} user={user} isAuthenticated={isAuthenticated} updateProfile={updateProfile} onClose={onClose} services={editorServices} />;
}
