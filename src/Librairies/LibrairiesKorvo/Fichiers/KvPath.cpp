#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <sys/stat.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Dossiers.h"
#include "platform/FichiersTemporaires.h"

namespace korvo {

namespace {
bool EstSeparateur(char c) { return c == '/' || c == '\\'; }

std::u16string Majuscules(std::string_view s) {
  auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
  u.toUpper(icu::Locale::getRoot());
  return std::u16string(reinterpret_cast<const char16_t*>(u.getBuffer()), static_cast<size_t>(u.length()));
}

bool Egaux(char16_t a, char16_t b) { return a == b || a == u'?' || b == u'?'; }
}  // namespace

std::string TPath::VersLocal(std::string_view chemin) {
  std::string r(chemin);
  for (char& c : r)
    if (c == '\\') c = '/';
  return r;
}

bool TPath::EstCheminNonLocal(std::string_view chemin) {
  if (chemin.size() >= 2 && std::isalpha(static_cast<unsigned char>(chemin[0])) && chemin[1] == ':') return true;
  return chemin.size() >= 2 && EstSeparateur(chemin[0]) && EstSeparateur(chemin[1]);
}

std::string TPath::Expand(std::string_view chemin) {
  if (chemin.empty() || EstCheminNonLocal(chemin)) return std::string(chemin);
  std::error_code ec;
  auto p = std::filesystem::absolute(VersLocal(chemin), ec);
  if (ec) return VersLocal(chemin);
  std::string r = p.lexically_normal().string();
  // lexically_normal keeps a trailing separator as an empty last element, as ExpandFileName does.
  return r;
}

std::string TPath::Make(std::string_view dossier, std::string_view nomFichier, bool expand) {
  std::string r;
  if (dossier.empty() || EstCheminNonLocal(nomFichier) || (!nomFichier.empty() && EstSeparateur(nomFichier[0])))
    r = VersLocal(nomFichier);
  else
    r = IncludeTrailingPathDelimiter(VersLocal(dossier)) + VersLocal(nomFichier);
  return expand ? Expand(r) : r;
}

bool TPath::Exists(std::string_view chemin) {
  if (chemin.empty() || EstCheminNonLocal(chemin)) return false;
  struct stat st;
  return ::stat(VersLocal(chemin).c_str(), &st) == 0;
}

std::string TPath::Search(std::string_view nomFichier, std::string_view chemins) {
  size_t debut = 0;
  while (debut <= chemins.size()) {
    size_t fin = chemins.find(';', debut);
    if (fin == std::string_view::npos) fin = chemins.size();
    std::string_view dossier = chemins.substr(debut, fin - debut);
    while (!dossier.empty() && static_cast<unsigned char>(dossier.front()) <= ' ') dossier.remove_prefix(1);
    while (!dossier.empty() && static_cast<unsigned char>(dossier.back()) <= ' ') dossier.remove_suffix(1);
    if (!dossier.empty()) {
      std::string candidat = Make(dossier, nomFichier, true);
      struct stat st;
      if (!EstCheminNonLocal(candidat) && ::stat(candidat.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return candidat;
    }
    debut = fin + 1;
  }
  return {};
}

bool TPath::Correspondent(std::string_view chemin1, std::string_view chemin2) {
  std::string a, b;
  if (ExtractFilePath(chemin1).empty() || ExtractFilePath(chemin2).empty()) {
    a = ExtractFileName(chemin1);
    b = ExtractFileName(chemin2);
  } else {
    a = Expand(chemin1);
    b = Expand(chemin2);
  }
  const std::u16string n1 = Majuscules(a), n2 = Majuscules(b);
  const size_t court = std::min(n1.size(), n2.size());
  // Left scan up to the first "*".
  size_t i = 0;
  while (i < court && n1[i] != u'*' && n2[i] != u'*') {
    if (!Egaux(n1[i], n2[i])) return false;
    ++i;
  }
  if (i == court && n1.size() == n2.size()) return true;
  // Right scan down to where the left scan stopped; a "*" ends it with a match (the middle is not compared).
  size_t j1 = n1.size(), j2 = n2.size();
  while (j1 > i && j2 > i) {
    char16_t c1 = n1[j1 - 1], c2 = n2[j2 - 1];
    if (c1 == u'*' || c2 == u'*') return true;
    if (!Egaux(c1, c2)) return false;
    --j1;
    --j2;
  }
  // One name is used up: what is left of the other matches only when it is all "*" (unequal lengths
  // without a "*" do not match).
  auto etoiles = [](const std::u16string& n, size_t de, size_t a) {
    for (size_t k = de; k < a; ++k)
      if (n[k] != u'*') return false;
    return true;
  };
  return etoiles(n1, i, j1) && etoiles(n2, i, j2);
}

std::string TPath::SubstituerVariablesDEnvironnement(std::string_view chemin) {
  std::string r;
  size_t i = 0;
  while (i < chemin.size()) {
    size_t debut = chemin.find('%', i);
    if (debut == std::string_view::npos) break;
    size_t fin = chemin.find('%', debut + 1);
    if (fin == std::string_view::npos) break;
    r.append(chemin.substr(i, debut - i));
    std::string nom(chemin.substr(debut + 1, fin - debut - 1));
    const char* valeur = nom.empty() ? nullptr : std::getenv(nom.c_str());
    if (valeur) {
      r += valeur;
      i = fin + 1;
    } else {
      // Unknown: the first "%" stays and the closing one may open the next reference.
      r.append(chemin.substr(debut, fin - debut));
      i = fin;
    }
  }
  r.append(chemin.substr(std::min(i, chemin.size())));
  return r;
}

std::string GetRepertoireTemporaire() {
  const std::filesystem::path prive = plateforme::DossierTemporairePrive();
  return prive.empty() ? std::string() : IncludeTrailingPathDelimiter(prive.string());
}

std::string RepertoireApplication() {
  std::string r = IncludeTrailingPathDelimiter(plateforme::DossierProgramme().string());
  if (FinitParSansCasseAscii(r, "/win32/") || FinitParSansCasseAscii(r, "/win64/"))
    r = ExtractFilePath(r.substr(0, r.size() - 7));
  return r;
}

std::string ExtractFilePath(std::string_view chemin) {
  size_t p = chemin.find_last_of("/\\");
  return p == std::string_view::npos ? std::string() : std::string(chemin.substr(0, p + 1));
}

std::string ExtractFileName(std::string_view chemin) {
  size_t p = chemin.find_last_of("/\\");
  return std::string(p == std::string_view::npos ? chemin : chemin.substr(p + 1));
}

std::string ExtractFileExt(std::string_view chemin) {
  size_t p = chemin.find_last_of("./\\");
  if (p == std::string_view::npos || chemin[p] != '.') return {};
  return std::string(chemin.substr(p));
}

std::string ChangeFileExt(std::string_view chemin, std::string_view extension) {
  size_t p = chemin.find_last_of("./\\");
  std::string base(p != std::string_view::npos && chemin[p] == '.' ? chemin.substr(0, p) : chemin);
  return base + std::string(extension);
}

std::string IncludeTrailingPathDelimiter(std::string_view chemin) {
  std::string r(chemin);
  if (r.empty() || !EstSeparateur(r.back())) r += '/';
  return r;
}

std::string ExcludeTrailingPathDelimiter(std::string_view chemin) {
  std::string r(chemin);
  while (r.size() > 1 && EstSeparateur(r.back())) r.pop_back();
  return r;
}

}  // namespace korvo
