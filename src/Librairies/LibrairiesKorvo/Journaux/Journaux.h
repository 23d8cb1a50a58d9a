// TJournaux: the application's event journals (HTML file and system log), registered by the application
// shell as IJournauxEvenements.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"

namespace korvo {

inline constexpr size_t NombreGenresJournalEvenement = 2;

class TJournaux : public TObjetInterfacable, public virtual IJournauxEvenements {
  KORVO_CLASSE(TJournaux, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IJournauxEvenements)
 public:
  TJournaux() : TObjetInterfacable(true) {}

  void CreerJournaux() override;
  void EcrireEvenement(const std::string& ACategorie, const std::string& APriorite, const std::string& AInfos,
                       const std::string& ADetail, uint32_t ANiveau) override;
  void DeclarerCategorie(const std::string& ACle, const std::string& ANom, const std::string& ADescription,
                         int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                         uint32_t ANiveauActivation) override;
  void SetNiveauActivation(const std::string& ACle, uint32_t ANiveau) override;
  void SetActif(TypeGenreJournalEvenement AGenre, bool AActif) override;
  TRef<IJournalEvenements> GetJournalEvenements(TypeGenreJournalEvenement AGenre) override;
  std::string GetNomFichier(TypeGenreJournalEvenement AGenre) override;
  TStream* GetFluxFichier(TypeGenreJournalEvenement AGenre) override;
  void Afficher(TypeGenreJournalEvenement AGenre) override;

  // The HTML journal with the given folder, sub-folder and name (empty: defaults), replacing the current one.
  void CreerJournalHTML(const std::string& ARepertoire, const std::string& ASousRepertoire, const std::string& ANom);
  // Sets a journal of a kind (tests, or a shell with its own journal).
  void SetJournal(TypeGenreJournalEvenement AGenre, IJournalEvenements* AJournal);

 private:
  std::array<TRef<IJournalEvenements>, NombreGenresJournalEvenement> FJournaux;
  std::array<bool, NombreGenresJournalEvenement> FActifs{true, true};
};

}  // namespace korvo
