#include "serveur/ImplDebugNetBase.h"

#include <fcntl.h>
#include <unistd.h>

#include "Librairies/LibrairiesKorvo/ApplicationKorvo.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

void TDebugNetBase::TraiterEchec(TNetBase*, const std::string& operation, IResultat* resultat) {
  if (!resultat) return;
  const std::string texte = TexteComplet(resultat);
  if (FDebug)
    if (TApplicationKorvo* application = TInstanceApplicationKorvo::Instance())
      application->AfficherMessage(LireChaine(ImplDebugNetBase_RS_Titre), texte);
  std::string chemin;
  if (!TCmdLine::ValeurParam("logerreurbase", chemin) || chemin.empty()) return;
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  bool ecrit = fd >= 0;
  for (size_t fait = 0; ecrit && fait < texte.size();) {
    const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    ecrit = n > 0;
    if (ecrit) fait += static_cast<size_t>(n);
  }
  if (fd >= 0) ::close(fd);
  if (!ecrit) JournaliserEchec("Base", operation, "logerreurbase : " + chemin);
}

}  // namespace korvo
