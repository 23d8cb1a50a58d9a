#include "CommunProduits/ConfigAdmin/RaccourciWindows.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CommunProduits/ConfigAdmin/ExecutionProgramme.h"
#include "platform/JournalSysteme.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

bool SansControle(const std::string& t) {
  return std::none_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

fs::path Maison() {
  const char* h = std::getenv("HOME");
  return (h && *h) ? fs::path(h) : fs::path();
}

// XDG_DESKTOP_DIR of user-dirs.dirs ("$HOME/..." or an absolute path).
fs::path BureauDesReglages() {
  const char* c = std::getenv("XDG_CONFIG_HOME");
  const fs::path config = (c && *c) ? fs::path(c) : Maison() / ".config";
  std::ifstream f(config / "user-dirs.dirs");
  for (std::string ligne; std::getline(f, ligne);) {
    if (ligne.rfind("XDG_DESKTOP_DIR=\"", 0) != 0 || ligne.size() < 19 || ligne.back() != '"') continue;
    std::string valeur = ligne.substr(17, ligne.size() - 18);
    if (valeur.rfind("$HOME", 0) == 0) return Maison().string() + valeur.substr(5);
    if (!valeur.empty() && valeur.front() == '/') return valeur;
  }
  return {};
}

fs::path DossierEmplacement(int32_t emplacement) {
  if (emplacement == EmplacementRaccourciBureau) {
    if (const char* d = std::getenv("XDG_DESKTOP_DIR"); d && *d) return d;
    if (fs::path p = BureauDesReglages(); !p.empty()) return p;
    return Maison().empty() ? fs::path() : Maison() / "Desktop";
  }
  if (emplacement == EmplacementRaccourciMenuDemarrer) {
    if (const char* d = std::getenv("XDG_DATA_HOME"); d && *d) return fs::path(d) / "applications";
    return Maison().empty() ? fs::path() : Maison() / ".local" / "share" / "applications";
  }
  return {};
}

// A string value of a desktop entry: its backslash and line escapes.
std::string Valeur(const std::string& t) {
  std::string r;
  for (const char c : t) {
    switch (c) {
      case '\\':
        r += "\\\\";
        break;
      case '\n':
        r += "\\n";
        break;
      case '\t':
        r += "\\t";
        break;
      case '\r':
        r += "\\r";
        break;
      default:
        r += c;
    }
  }
  return r;
}

// One argument of Exec=: in double quotes, '"', '`', '$' and '\' escaped by '\', '%' doubled (field codes).
std::string ArgumentExec(const std::string& a) {
  std::string r = "\"";
  for (const char c : a) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') r += '\\';
    if (c == '%') r += '%';
    r += c;
  }
  return r + "\"";
}

}  // namespace

int32_t CreerRaccourciWindows(const std::string& ANom, const std::string& ACible, const std::string& AArguments,
                              const std::string& ASousDossier, int32_t AEmplacement,
                              const std::string& ARepertoireTravail, const std::string& ADescription,
                              const std::string& AIcone) {
  try {
    if (ANom.empty() || ANom.find('/') != std::string::npos || !SansControle(ANom) || ANom == "." || ANom == "..")
      return RaccourciNonCree;
    if (!SansControle(ACible) || !SansControle(AArguments) || !SansControle(ARepertoireTravail) ||
        !SansControle(AIcone) || ACible.empty())
      return RaccourciNonCree;
    if (ASousDossier.find("..") != std::string::npos || !SansControle(ASousDossier)) return RaccourciNonCree;
    fs::path dossier = DossierEmplacement(AEmplacement);
    std::error_code e;
    if (dossier.empty() || !fs::is_directory(dossier, e)) return RaccourciNonCree;
    if (!ASousDossier.empty()) dossier /= ASousDossier;
    if (!fs::is_directory(dossier, e)) return RaccourciNonCree;
    const fs::path chemin = dossier / (ANom + ".desktop");

    std::string exec = ArgumentExec(ACible);
    for (const auto& a : DecouperArguments(AArguments)) exec += " " + ArgumentExec(a);
    std::string texte = "[Desktop Entry]\nType=Application\nVersion=1.0\nName=" + Valeur(ANom) + "\n";
    if (!ADescription.empty()) texte += "Comment=" + Valeur(ADescription) + "\n";
    texte += "Exec=" + Valeur(exec) + "\n";
    if (!ARepertoireTravail.empty()) texte += "Path=" + Valeur(ARepertoireTravail) + "\n";
    if (!AIcone.empty()) texte += "Icon=" + Valeur(AIcone) + "\n";
    texte += "Terminal=false\n";

    const int fd = open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return errno == EEXIST ? RaccourciExistant : RaccourciNonCree;
    size_t ecrit = 0;
    bool ok = true;
    while (ok && ecrit < texte.size()) {
      const ssize_t n = write(fd, texte.data() + ecrit, texte.size() - ecrit);
      if (n > 0)
        ecrit += static_cast<size_t>(n);
      else if (!(n < 0 && errno == EINTR))
        ok = false;
    }
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok) {
      // A half-written entry is ours (created just now): it goes.
      unlink(chemin.c_str());
      return RaccourciNonCree;
    }
    return fs::exists(chemin, e) ? RaccourciCree : RaccourciNonCree;
  } catch (const std::exception& ex) {
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur,
                                     std::string("CreerRaccourciWindows : ") + ex.what());
    return RaccourciErreur;
  }
}

}  // namespace korvo
