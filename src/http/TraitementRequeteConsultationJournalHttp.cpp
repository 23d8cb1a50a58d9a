#include "http/TraitementRequeteConsultationJournalHttp.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "http/FiltreFailleXSS.h"
#include "http/JournalHttpCommun.h"
#include "http/UtilitaireConnexionHttp.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

// A query value: unreserved characters kept, every other byte percent-encoded.
std::string EncoderParametre(std::string_view aTexte) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string sortie;
  for (unsigned char c : aTexte) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      sortie += static_cast<char>(c);
    } else {
      sortie += '%';
      sortie += kHex[c >> 4];
      sortie += kHex[c & 15];
    }
  }
  return sortie;
}

// True when the path, links followed, is a regular file directly in the folder, links followed too.
bool EstFichierDuDossier(const std::string& aChemin, const std::string& aModele) {
  std::error_code erreur;
  const fs::path dossier = fs::canonical(fs::path(aModele).parent_path(), erreur);
  if (erreur) return false;
  const fs::path fichier = fs::canonical(aChemin, erreur);
  if (erreur) return false;
  return fichier.parent_path() == dossier && fs::is_regular_file(fichier, erreur);
}

// The template path of the journal (its folder and extension), from the path of any of its dates.
std::string ModeleDe(IAdministrationJournal* aJournal) { return aJournal->GetCheminFichier("0000-00-00"); }

}  // namespace

TTraitementRequeteConsultationJournalHttp::TTraitementRequeteConsultationJournalHttp(
    TListeJournauxHttp* AListeJournauxHttp)
    : FListeJournauxHttp(AListeJournauxHttp) {
  DefinirIpsAutorisees("127.0.0.1");
}

bool TTraitementRequeteConsultationJournalHttp::VerifierJeton(IConnexionHttp* aConnexion) {
  return !FVerificationJeton || FVerificationJeton(aConnexion);
}

std::string TTraitementRequeteConsultationJournalHttp::ParametreJeton(IConnexionHttp* aConnexion) {
  return FParametreJeton ? FParametreJeton(aConnexion) : std::string();
}

std::string TTraitementRequeteConsultationJournalHttp::CheminFichier(IConnexionHttp* aConnexion) {
  const TRef<IAdministrationJournal> journal = FListeJournauxHttp->GetJournal(FNomCourant);
  const std::string date = aConnexion->GetParametre("d");
  if (!journal || !EstTexteDateJournal(date)) return {};
  const std::string chemin = journal->GetCheminFichier(date);
  if (chemin.empty() || !EstFichierDuDossier(chemin, ModeleDe(journal.get()))) return {};
  return chemin;
}

std::string TTraitementRequeteConsultationJournalHttp::TypeMime(IConnexionHttp* /*aConnexion*/) {
  const TRef<IAdministrationJournal> journal = FListeJournauxHttp->GetJournal(FNomCourant);
  return journal ? journal->GetTypeMIME() : std::string();
}

void TTraitementRequeteConsultationJournalHttp::EnvoyerFichier(IConnexionHttp* aConnexion) {
  const std::string chemin = CheminFichier(aConnexion);
  std::ifstream fichier;
  if (!chemin.empty()) fichier.open(chemin, std::ios::binary);
  if (!fichier.is_open()) {
    aConnexion->RepondreNonTrouve();
    return;
  }
  const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(fichier), {}};
  auto flux = std::make_unique<TBytesStream>(octets);
  aConnexion->SetStatut(200);
  aConnexion->SetTypeContenu(TypeMime(aConnexion));
  aConnexion->SetCharset("UTF-8");
  aConnexion->InterdireCache();
  aConnexion->SetFluxContenu(std::move(flux));
}

void TTraitementRequeteConsultationJournalHttp::ComposerReponse(IConnexionHttp* aConnexion) {
  const std::string nom = aConnexion->GetParametre("n");
  const TRef<IAdministrationJournal> journal = FListeJournauxHttp->GetJournal(nom);
  const std::string action = aConnexion->GetParametre("a");
  const std::string date = aConnexion->GetParametre("d");
  // Actions are links: the forged ones are refused before anything is done.
  if (!action.empty() && !VerifierJeton(aConnexion)) {
    aConnexion->RepondreInterdit();
    return;
  }
  if (!action.empty() && journal && journal->GetAdministrable()) {
    if (action == "activer" || action == "desactiver") {
      journal->SetActif(action == "activer");
      FListeJournauxHttp->Ecrire(nom);
    } else if (action == "effacer") {
      if (EstTexteDateJournal(date)) journal->SupprimerFichier(date);
    } else {
      aConnexion->RepondreNonAcceptable();
      return;
    }
  }

  std::string page;
  const std::string chemin = TFiltreFailleXSS::HTMLEncode(aConnexion->GetCheminUrl());
  const std::string jeton = TFiltreFailleXSS::HTMLEncode(ParametreJeton(aConnexion));
  if (nom.empty() || (journal && !action.empty() && action != "effacer")) {
    FNomCourant.clear();
    const std::vector<TRef<IAdministrationJournal>> journaux = FListeJournauxHttp->GetListeJournaux();
    if (journaux.empty())
      page = "Aucun journaux trouvé";
    else
      page = "<B>Journaux disponibles : </B><BR>";
    for (const TRef<IAdministrationJournal>& j : journaux) {
      const std::string n = j->GetNom();
      const std::string lien = chemin + "?n=" + TFiltreFailleXSS::HTMLEncode(EncoderParametre(n));
      page += "- <a href=\"" + lien + "\"><B>" + TFiltreFailleXSS::HTMLEncode(n) + "</B></a> - ";
      page += j->GetActif() ? "Le journal est activé." : "Le journal est désactivé.";
      if (j->GetAdministrable()) {
        if (j->GetActif())
          page += " Cliquez <a href=\"" + lien + "&amp;a=desactiver" + jeton + "\">ici</a> pour le désactiver.";
        else
          page += " Cliquez <a href=\"" + lien + "&amp;a=activer" + jeton + "\">ici</a> pour l'activer.";
      }
      page += "<BR>";
    }
  } else {
    FNomCourant = nom;
    if (!date.empty() && action != "effacer") {
      EnvoyerFichier(aConnexion);
      return;
    }
    if (!journal) {
      aConnexion->SetStatut(404);
      return;
    }
    const std::string lienJournal = chemin + "?n=" + TFiltreFailleXSS::HTMLEncode(EncoderParametre(nom));
    page = "Journal : <B>" + TFiltreFailleXSS::HTMLEncode(nom) + "</B><BR>";
    bool fichierEcrit = false;
    for (const std::string& fichier : journal->GetListeFichiers()) {
      const std::string court = fs::path(fichier).stem().string();
      // Only the files named by a plain date are shown (and only those can be asked for).
      if (!EstTexteDateJournal(court)) continue;
      page += "- <a href=\"" + lienJournal + "&amp;d=" + court + "\">log du " + court + "</a>";
      if (journal->GetAdministrable())
        page += " (<a href=\"" + lienJournal + "&amp;a=effacer&amp;d=" + court + jeton + "\">effacer</a> ce log)";
      page += "<BR>";
      fichierEcrit = true;
    }
    if (!fichierEcrit) page += "Aucun fichier trouvé";
    page += "<BR><a href=\"" + chemin + "\">Revenir aux journaux</a>";
  }
  auto flux = std::make_unique<TBytesStream>(std::vector<uint8_t>(page.begin(), page.end()));
  aConnexion->SetFluxContenu(std::move(flux));
}

}  // namespace korvo
