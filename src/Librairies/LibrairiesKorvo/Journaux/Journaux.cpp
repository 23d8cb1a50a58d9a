#include "Librairies/LibrairiesKorvo/Journaux/Journaux.h"

#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsWindows.h"

namespace korvo {

namespace {
size_t Indice(TypeGenreJournalEvenement AGenre) { return static_cast<size_t>(AGenre); }
bool GenreValide(TypeGenreJournalEvenement AGenre) { return Indice(AGenre) < NombreGenresJournalEvenement; }
}  // namespace

void TJournaux::CreerJournalHTML(const std::string& ARepertoire, const std::string& ASousRepertoire,
                                 const std::string& ANom) {
  FJournaux[Indice(TypeGenreJournalEvenement::GJE_HTML)] =
      Creer<TJournalEvenementsHTML>(ARepertoire, ASousRepertoire, ANom).release();
}

void TJournaux::CreerJournaux() {
  CreerJournalHTML({}, {}, {});
  FJournaux[Indice(TypeGenreJournalEvenement::GJE_Windows)] = Creer<TJournalEvenementsWindows>().release();
}

void TJournaux::SetJournal(TypeGenreJournalEvenement AGenre, IJournalEvenements* AJournal) {
  if (GenreValide(AGenre)) FJournaux[Indice(AGenre)] = AJournal;
}

void TJournaux::EcrireEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& AInfos,
                                const std::string& ADetail, uint32_t ANiveau) {
  for (size_t genre = 0; genre < NombreGenresJournalEvenement; ++genre)
    if (FJournaux[genre] && FActifs[genre])
      FJournaux[genre]->EcrireEvenement(ACategorie, APriorite, AInfos, ADetail, ANiveau);
}

void TJournaux::DeclarerCategorie(const std::string& ACle, const std::string& ANom, const std::string& ADescription,
                                  int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                                  uint32_t ANiveauActivation) {
  for (auto& journal : FJournaux)
    if (journal)
      journal->DeclarerCategorie(ACle, ANom, ADescription, AIDMessages, AObligatoire, ANiveauActivationMax,
                                 ANiveauActivation);
}

void TJournaux::SetNiveauActivation(const std::string& ACle, uint32_t ANiveau) {
  for (auto& journal : FJournaux)
    if (journal) journal->SetNiveauActivation(ACle, ANiveau);
}

void TJournaux::SetActif(TypeGenreJournalEvenement AGenre, bool AActif) {
  if (GenreValide(AGenre)) FActifs[Indice(AGenre)] = AActif;
}

TRef<IJournalEvenements> TJournaux::GetJournalEvenements(TypeGenreJournalEvenement AGenre) {
  return GenreValide(AGenre) ? FJournaux[Indice(AGenre)] : TRef<IJournalEvenements>();
}

std::string TJournaux::GetNomFichier(TypeGenreJournalEvenement AGenre) {
  if (TRef<IJournalEvenementsFichier> fichier = Supports<IJournalEvenementsFichier>(GetJournalEvenements(AGenre)))
    return fichier->GetNomFichier();
  return {};
}

TStream* TJournaux::GetFluxFichier(TypeGenreJournalEvenement AGenre) {
  if (TRef<IJournalEvenementsFichier> fichier = Supports<IJournalEvenementsFichier>(GetJournalEvenements(AGenre)))
    return fichier->GetFluxFichier();
  return nullptr;
}

void TJournaux::Afficher(TypeGenreJournalEvenement AGenre) {
  if (TRef<IJournalEvenements> journal = GetJournalEvenements(AGenre)) journal->Afficher();
}

}  // namespace korvo
