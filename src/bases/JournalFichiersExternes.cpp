#include "bases/JournalFichiersExternes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/RemiseContenuFichier.h"
#include "bases/ServiceFichierExterne.h"
#include "platform/SystemeFichiers.h"

namespace korvo {

KORVO_RS(JournalFichiersExternes, TemporaireSupprime, "Fichier temporaire d'une écriture interrompue supprimé : %s");

namespace fs = std::filesystem;

namespace {

// Fields are separated by tabs; "%", tab and line ends inside a field are written as "%25", "%09", "%0A", "%0D".
std::string Echapper(std::string_view champ) {
  std::string r;
  for (char c : champ) {
    switch (c) {
      case '%':
        r += "%25";
        break;
      case '\t':
        r += "%09";
        break;
      case '\n':
        r += "%0A";
        break;
      case '\r':
        r += "%0D";
        break;
      default:
        r += c;
    }
  }
  return r;
}

bool Desechapper(std::string_view champ, std::string& r) {
  r.clear();
  for (size_t i = 0; i < champ.size(); ++i) {
    if (champ[i] != '%') {
      r += champ[i];
      continue;
    }
    if (i + 2 >= champ.size()) return false;
    const std::string_view code = champ.substr(i + 1, 2);
    if (code == "25")
      r += '%';
    else if (code == "09")
      r += '\t';
    else if (code == "0A")
      r += '\n';
    else if (code == "0D")
      r += '\r';
    else
      return false;
    i += 2;
  }
  return true;
}

std::vector<std::string_view> Champs(std::string_view ligne) {
  std::vector<std::string_view> champs;
  size_t debut = 0;
  for (;;) {
    const size_t tab = ligne.find('\t', debut);
    champs.push_back(ligne.substr(debut, tab == std::string_view::npos ? std::string_view::npos : tab - debut));
    if (tab == std::string_view::npos) return champs;
    debut = tab + 1;
  }
}

bool LireNombre(std::string_view texte, uint64_t& n) {
  if (texte.empty() || texte.size() > 20) return false;
  n = 0;
  for (char c : texte) {
    if (c < '0' || c > '9') return false;
    const uint64_t avant = n;
    n = n * 10 + static_cast<uint64_t>(c - '0');
    if (n < avant) return false;
  }
  return true;
}

bool Existe(const std::string& chemin) {
  std::error_code erreur;
  return fs::exists(fs::symlink_status(chemin, erreur));
}

// The SHA-256 of a file's content in upper-case hexadecimal; empty when it cannot be read.
std::string ChecksumFichier(const std::string& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  if (!entree) return {};
  const std::string contenu{std::istreambuf_iterator<char>(entree), {}};
  if (entree.bad()) return {};
  return EmpreinteSha256EnHexa(CalculerEmpreinteSha256(contenu.data(), contenu.size()));
}

}  // namespace

void TJournalFichiersExternes::Ecrire(const std::string& ligne) {
  plateforme::ISystemeFichiers& systeme = plateforme::SystemeFichiers();
  auto echec = [&](const std::string& raison) {
    LeverErreurFichierExterne(CRFEX_ErreurCopieFlux, Format(JournalFichiersExternes_RS_Ecriture, {FChemin, raison}));
  };
  std::error_code erreur;
  fs::create_directories(fs::path(FChemin).parent_path(), erreur);
  const bool nouveau = !Existe(FChemin);
  const int fd = systeme.Ouvrir(FChemin, O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) echec(std::strerror(errno));
  const off_t fin = ::lseek(fd, 0, SEEK_END);
  size_t ecrits = 0;
  while (fin >= 0 && ecrits < ligne.size()) {
    const ssize_t n =
        systeme.Ecrire(fd, ligne.data() + ecrits, ligne.size() - ecrits, fin + static_cast<off_t>(ecrits));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    ecrits += static_cast<size_t>(n);
  }
  const int erreurEcriture = errno;
  if (fin < 0 || ecrits < ligne.size()) {
    // A line cut short would be taken for a damaged journal: it is cut off again.
    if (fin >= 0) systeme.Tronquer(fd, fin);
    ::close(fd);
    echec(std::strerror(erreurEcriture));
  }
  if (systeme.Forcer(fd, nouveau) != 0) {
    const int e = errno;
    ::close(fd);
    echec(std::strerror(e));
  }
  ::close(fd);
  if (nouveau && systeme.ForcerDossier(plateforme::DossierDe(FChemin)) != 0) echec(std::strerror(errno));
}

void TJournalFichiersExternes::Action(const TActionFichierExterne& a) {
  std::string ligne = std::string(1, static_cast<char>(a.Genre)) + '\t' + std::to_string(a.Transaction) + '\t' +
                      std::to_string(a.GenreFichier) + '\t' + Echapper(a.CheminRelatif) + '\t' + Echapper(a.Chemin) +
                      '\t' + Echapper(a.AncienRelatif) + '\t' + Echapper(a.Autre) + '\n';
  Ecrire(ligne);
}

void TJournalFichiersExternes::Validee(uint64_t transaction) { Ecrire("V\t" + std::to_string(transaction) + "\n"); }

void TJournalFichiersExternes::Annulee(uint64_t transaction) { Ecrire("A\t" + std::to_string(transaction) + "\n"); }

void TJournalFichiersExternes::Transmise(uint64_t transaction, uint64_t parente) {
  Ecrire("P\t" + std::to_string(transaction) + '\t' + std::to_string(parente) + "\n");
}

bool TJournalFichiersExternes::Effacer() {
  if (!Existe(FChemin)) return true;
  if (::unlink(FChemin.c_str()) != 0) return false;
  plateforme::SystemeFichiers().ForcerDossier(plateforme::DossierDe(FChemin));
  return true;
}

std::vector<std::string> TJournalFichiersExternes::Reprendre(const TLigneExiste& ligneExiste,
                                                             const TChecksumLigne& checksumLigne) {
  std::vector<std::string> constats;
  if (!Existe(FChemin)) return constats;
  std::ifstream entree(FChemin, std::ios::binary);
  const std::string contenu{std::istreambuf_iterator<char>(entree), {}};
  if (!entree && !entree.eof()) {
    constats.push_back(Format(JournalFichiersExternes_RS_Echec, {FChemin}));
    return constats;
  }
  std::vector<TActionFichierExterne> actions;
  std::map<uint64_t, char> fins;
  std::map<uint64_t, uint64_t> parentes;
  bool illisible = false;
  size_t debut = 0;
  for (int numero = 1; debut < contenu.size(); ++numero) {
    const size_t fin = contenu.find('\n', debut);
    // A last line without its end was being written when the process stopped: its action was never done.
    if (fin == std::string::npos) break;
    const std::string_view ligne(contenu.data() + debut, fin - debut);
    debut = fin + 1;
    const std::vector<std::string_view> c = Champs(ligne);
    uint64_t transaction = 0;
    bool lu = c.size() >= 2 && c[0].size() == 1 && LireNombre(c[1], transaction);
    if (lu && (c[0] == "V" || c[0] == "A")) {
      lu = c.size() == 2;
      if (lu) fins[transaction] = c[0][0];
    } else if (lu && c[0] == "P") {
      uint64_t parente = 0;
      lu = c.size() == 3 && LireNombre(c[2], parente) && parente != transaction;
      if (lu) parentes[transaction] = parente;
    } else if (lu && (c[0] == "C" || c[0] == "R" || c[0] == "S" || c[0] == "M")) {
      TActionFichierExterne a;
      a.Genre = static_cast<TActionFichierExterne::TGenre>(c[0][0]);
      a.Transaction = transaction;
      uint64_t genre = 0;
      lu = c.size() == 7 && LireNombre(c[2], genre) && genre <= UINT32_MAX && Desechapper(c[3], a.CheminRelatif) &&
           Desechapper(c[4], a.Chemin) && Desechapper(c[5], a.AncienRelatif) && Desechapper(c[6], a.Autre) &&
           !a.Chemin.empty() && (a.Genre == TActionFichierExterne::Creation || !a.Autre.empty());
      a.GenreFichier = static_cast<uint32_t>(genre);
      if (lu) actions.push_back(std::move(a));
    } else {
      lu = false;
    }
    if (!lu) {
      illisible = true;
      constats.push_back(Format(JournalFichiersExternes_RS_LigneIllisible, {FChemin, std::to_string(numero)}));
    }
  }
  // How a transaction ended: its own mark, or that of the transaction its actions went to.
  auto fin = [&](uint64_t transaction) -> char {
    std::set<uint64_t> vues;
    for (;;) {
      if (auto f = fins.find(transaction); f != fins.end()) return f->second;
      auto p = parentes.find(transaction);
      if (p == parentes.end() || !vues.insert(transaction).second) return 0;
      transaction = p->second;
    }
  };
  std::set<std::string> signales;
  for (auto a = actions.rbegin(); a != actions.rend(); ++a) {
    const char etat = fin(a->Transaction);
    if (etat == 'A') continue;  // undone already
    std::error_code erreur;
    switch (a->Genre) {
      case TActionFichierExterne::MiseDeCote:
        if (!Existe(a->Autre)) break;
        if (etat == 'V') {
          // The deletion committed: only the removal of the file set aside was left.
          fs::remove(a->Autre, erreur);
          if (erreur)
            constats.push_back(Format(JournalFichiersExternes_RS_Echec, {a->Autre + " : " + erreur.message()}));
        } else if (Existe(a->Chemin)) {
          constats.push_back(Format(JournalFichiersExternes_RS_Conflit, {a->Autre, a->Chemin}));
        } else {
          fs::rename(a->Autre, a->Chemin, erreur);
          if (erreur)
            constats.push_back(Format(JournalFichiersExternes_RS_Echec, {a->Autre + " : " + erreur.message()}));
          else
            constats.push_back(Format(ligneExiste(a->GenreFichier, a->CheminRelatif)
                                          ? JournalFichiersExternes_RS_Remis
                                          : JournalFichiersExternes_RS_RemisSansLigne,
                                      {a->Chemin}));
        }
        break;
      case TActionFichierExterne::Remplacement: {
        if (!Existe(a->Autre)) break;
        // Unmarked, the commit may have reached the base file before its mark: the content its row names is kept.
        bool garder = etat == 'V';
        if (!garder && checksumLigne)
          if (const std::optional<std::string> ligne = checksumLigne(a->GenreFichier, a->CheminRelatif))
            garder = !ligne->empty() && Existe(a->Chemin) && ChecksumFichier(a->Chemin) == *ligne &&
                     ChecksumFichier(a->Autre) != *ligne;
        if (garder) {
          fs::remove(a->Autre, erreur);
          if (erreur)
            constats.push_back(Format(JournalFichiersExternes_RS_Echec, {a->Autre + " : " + erreur.message()}));
          else if (etat != 'V')
            constats.push_back(Format(JournalFichiersExternes_RS_RemplacementGarde, {a->Chemin}));
        } else {
          RemettreContenu(a->Autre, a->Chemin, erreur);
          if (erreur)
            constats.push_back(Format(JournalFichiersExternes_RS_Echec, {a->Autre + " : " + erreur.message()}));
          else
            constats.push_back(Format(JournalFichiersExternes_RS_ContenuRemis, {a->Chemin}));
        }
        break;
      }
      case TActionFichierExterne::Renommage:
        if (etat == 'V' || !Existe(a->Chemin)) break;
        if (ligneExiste(a->GenreFichier, a->AncienRelatif) && !ligneExiste(a->GenreFichier, a->CheminRelatif) &&
            !Existe(a->Autre)) {
          fs::create_directories(fs::path(a->Autre).parent_path(), erreur);
          fs::rename(a->Chemin, a->Autre, erreur);
          if (erreur)
            constats.push_back(Format(JournalFichiersExternes_RS_Echec, {a->Chemin + " : " + erreur.message()}));
          else
            constats.push_back(Format(JournalFichiersExternes_RS_RenommageAnnule, {a->Chemin, a->Autre}));
        } else if (!ligneExiste(a->GenreFichier, a->CheminRelatif) && signales.insert(a->Chemin).second) {
          constats.push_back(Format(JournalFichiersExternes_RS_Orphelin, {a->Chemin}));
        }
        break;
      case TActionFichierExterne::Creation:
        // Never deleted: reported when no row names it.
        if (etat != 'V' && Existe(a->Chemin) && !ligneExiste(a->GenreFichier, a->CheminRelatif) &&
            signales.insert(a->Chemin).second)
          constats.push_back(Format(JournalFichiersExternes_RS_Orphelin, {a->Chemin}));
        break;
    }
  }
  // A write killed before its temporary file was renamed into place leaves that file beside the target (a hidden
  // name: a dot, the target's name, a dot and six characters): partial content, never the file's, removed.
  std::set<std::string> temporairesVus;
  for (const TActionFichierExterne& a : actions) {
    if (a.Genre != TActionFichierExterne::Creation && a.Genre != TActionFichierExterne::Remplacement) continue;
    const fs::path cible(a.Chemin);
    const std::string prefixe = "." + cible.filename().string() + ".";
    std::error_code erreur;
    for (fs::directory_iterator it(cible.parent_path(), erreur), fin; !erreur && it != fin; it.increment(erreur)) {
      const std::string nom = it->path().filename().string();
      if (nom.size() != prefixe.size() + 6 || nom.compare(0, prefixe.size(), prefixe) != 0 || !it->is_regular_file() ||
          !temporairesVus.insert(it->path().string()).second)
        continue;
      std::error_code suppression;
      if (fs::remove(it->path(), suppression))
        constats.push_back(Format(JournalFichiersExternes_RS_TemporaireSupprime, {it->path().string()}));
      else
        constats.push_back(
            Format(JournalFichiersExternes_RS_Echec, {it->path().string() + " : " + suppression.message()}));
    }
  }
  if (!illisible && !Effacer())
    constats.push_back(Format(JournalFichiersExternes_RS_Echec, {FChemin + " : " + std::strerror(errno)}));
  return constats;
}

}  // namespace korvo
