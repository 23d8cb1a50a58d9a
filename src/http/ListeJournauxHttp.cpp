#include "http/ListeJournauxHttp.h"

#include <charconv>

namespace korvo {

namespace {

// The text as a whole number (blanks around allowed), else aDefaut.
int64_t EntierOuDefaut(std::string_view aTexte, int64_t aDefaut) {
  while (!aTexte.empty() && aTexte.front() == ' ') aTexte.remove_prefix(1);
  while (!aTexte.empty() && aTexte.back() == ' ') aTexte.remove_suffix(1);
  if (!aTexte.empty() && aTexte.front() == '+') aTexte.remove_prefix(1);
  int64_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(aTexte.data(), aTexte.data() + aTexte.size(), valeur);
  return aTexte.empty() || erreur != std::errc() || fin != aTexte.data() + aTexte.size() ? aDefaut : valeur;
}

}  // namespace

TListeJournauxHttp::TListeJournauxHttp(IPersistanceParametresApplicatif* APersistance) : FPersistance(APersistance) {}

const TInfoJournal* TListeJournauxHttp::Trouver(const std::string& ANom) const {
  if (ANom.empty()) return nullptr;
  for (const auto& [nom, info] : FListeJournaux)
    if (nom == ANom) return &info;
  return nullptr;
}

void TListeJournauxHttp::AjouterJournal(IAdministrationJournal* aJournal, const std::string& ANomNoeudSauvegarde) {
  if (!aJournal) return;
  const std::string nom = aJournal->GetNom();
  if (Trouver(nom)) return;
  FListeJournaux.push_back({nom, TInfoJournal{TRef<IAdministrationJournal>(aJournal), ANomNoeudSauvegarde}});
  if (!ANomNoeudSauvegarde.empty()) Lire(nom);
}

TRef<IAdministrationJournal> TListeJournauxHttp::GetJournal(const std::string& ANom) const {
  const TInfoJournal* info = Trouver(ANom);
  return info ? info->Journal : TRef<IAdministrationJournal>();
}

std::vector<TRef<IAdministrationJournal>> TListeJournauxHttp::GetListeJournaux() const {
  std::vector<TRef<IAdministrationJournal>> journaux;
  journaux.reserve(FListeJournaux.size());
  for (const auto& [nom, info] : FListeJournaux) journaux.push_back(info.Journal);
  return journaux;
}

void TListeJournauxHttp::Lire(const std::string& ANom) {
  const TInfoJournal* info = Trouver(ANom);
  if (!info || !FPersistance || info->NomNoeudSauvegarde.empty()) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisModele = false;
  std::string actif;
  if (FPersistance->LireSectionParametres(info->NomNoeudSauvegarde, section, version, depuisModele) && section)
    if (TNoeudXml noeud = section.SelectionnerUn("ACTIF")) actif = noeud.Texte();
  info->Journal->SetActif(EntierOuDefaut(actif, 0) > 0);
}

bool TListeJournauxHttp::Ecrire(const std::string& ANom) {
  const TInfoJournal* info = Trouver(ANom);
  if (!info || !FPersistance || info->NomNoeudSauvegarde.empty()) return true;
  return Ecrire(FPersistance.get(), info->NomNoeudSauvegarde, info->Journal->GetActif());
}

bool TListeJournauxHttp::Ecrire(IPersistanceParametresApplicatif* APersistance, const std::string& ANomNoeudSauvegarde,
                                bool AActif) {
  if (!APersistance || ANomNoeudSauvegarde.empty()) return true;
  TNoeudXml section;
  APersistance->EcrireSectionParametres(ANomNoeudSauvegarde, 1, section, true);
  if (AActif) section.AjouterEnfant(section.Document()->CreerElement("ACTIF")).SetTexte("1");
  return APersistance->EnregistrerParametres();
}

}  // namespace korvo
