// TDeclarationFichiersInternet: the declared web files of an instance, read from the program's built-in resources
// (each file and declaration checked by its keyed checksum) or, in developer mode, from folders on disk (scripts and
// style sheets obfuscated as they are read). A missing or altered file stops the construction, outside debug mode.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Traces/TraceSimple.h"
#include "http/InfosPublicationFichierEspaces.h"
#include "http/UtilitaireDeclarationFichiersInternet.h"

namespace korvo {

KORVO_RS(DeclarationFichiersInternet, FichiersManquants, "Fichiers manquants :");
KORVO_RS(DeclarationFichiersInternet, FichiersAlteres, "Fichiers altérés :");
KORVO_RS(DeclarationFichiersInternet, ErreurLectureRessources, "Erreur lecture fichiers de ressource web");
KORVO_RS(DeclarationFichiersInternet, SommeControleIncorrecte, "Somme de contrôle incorrecte pour %s : %s");
KORVO_RS(DeclarationFichiersInternet, DeclarationIllisible, "Déclaration de fichiers web illisible %s : %s");

// The journal category of the fatal report.
inline constexpr const char* CategorieSecuriteFichiersWeb = "Sécurité";

class TDeclarationFichiersInternet : public TUtilitaireDeclarationFichiersInternet {
  KORVO_CLASSE(TDeclarationFichiersInternet, TUtilitaireDeclarationFichiersInternet)
 public:
  // Loads the declarations; raises Exception with the report (after a "Sécurité" journal entry) when a file or
  // declaration is missing or altered, unless the library option debug is on.
  TDeclarationFichiersInternet(std::string_view ANomFichier, std::string_view ANomInstance, std::string_view AChemin);
  ~TDeclarationFichiersInternet() override;

  // Search folders in place of the declaration's (disk mode); kept over reloads.
  void SetListeChemins(const TListeChemins& AListeChemins);
  bool TrouverFichier(const std::string& ANomRelatif, std::string& ANomComplet) const {
    return TrouverFichierDansChemins(ANomRelatif, ANomComplet);
  }
  // The entry of a relative path (any case, either separator); false when not declared.
  bool GetFichier(std::string_view ANom, TInfosPublicationFichierEspaces*& aInfos) const;
  // The file's bytes (caller owns); null when not declared, not published, unreadable or altered.
  virtual std::unique_ptr<TStream> GetStreamFichier(std::string_view ANomFichier, uint8_t AEspace);
  // A bundle's content (none in the base).
  virtual std::unique_ptr<TStream> GetStreamFichierRegroupe(std::string_view ANom, uint8_t AEspace);
  // The check text that versions the file's URL ("0" without an entry).
  virtual std::string GetCRC32Fichier(TInfosPublicationFichierEspaces* AFichier, uint8_t AEspace);
  // Replaces the stream's content with the file's bytes; false when it cannot be read.
  bool RemplirStream(TStream& AStream, std::string_view ANomFichier);
  // The file's content as text; ";" appended to a script left out of the obfuscation.
  std::string GetStringFichierEntier(std::string_view ANomFichier);

  // The entry is served on its own: when bundling is on for its extension, numbered, not numbered and bundle
  // entries are; otherwise every entry but a bundle.
  static bool EstPublie(const TInfosPublicationFichierEspaces& AFichier);

  bool DeclarationsEnRessource() const { return FDeclarationsEnRessource; }
  const std::vector<std::string>& FichiersManquants() const { return FListeFichiersManquants; }
  const std::vector<std::string>& FichiersAlteres() const { return FListeFichiersAlteres; }
  struct TLibererInfos {
    void operator()(TInfosPublicationFichierEspaces* p) const;
  };
  using TListeFichiers = std::map<std::string, std::unique_ptr<TInfosPublicationFichierEspaces, TLibererInfos>>;
  // The entries by lower-case relative path ("\" separators).
  const TListeFichiers& Fichiers() const { return FListeFichiers; }
  // The report written when the construction fails (empty without fault).
  std::string RapportAnomalies() const;

 protected:
  TNoeudXml LireRacine(const std::string& ACheminRelatif, const std::string* ACRC, bool APrincipale,
                       std::unique_ptr<TDocumentXml>& ADocument) override;
  void ChargerDeclaration(TNoeudXml ANoeud, const std::string& ACheminRelatif,
                          const TypeFiltreInfosFichier& AFiltre) override;
  bool TraiterFichier(TNoeudXml ANoeud, const TypeFiltreInfosFichier& AFiltre) override;
  // A search folder that leaves the base folder is listed missing in disk mode (resource mode reads none).
  void CheminRefuse(const std::string& AChemin) override {
    if (!FDeclarationsEnRessource) FListeFichiersManquants.push_back(AChemin);
  }

  // Reloads in debug mode when the resource mode or the build wanted changed.
  void Rafraichir();
  // The entry's bytes as the base reads them (resource: checked; disk: obfuscated as configured), whatever its
  // publication; null when unreadable or altered. AIntegree (optional): the bytes are the program's own resource,
  // unchanged for the process's life.
  std::unique_ptr<TStream> LireContenu(const TInfosPublicationFichierEspaces& AFichier, bool* AIntegree = nullptr);
  // LireContenu as text, ";" appended to a script left out of the obfuscation.
  std::string LireTexte(const TInfosPublicationFichierEspaces& AFichier, bool* AIntegree = nullptr);
  // Changes at each (re)load of the declarations: what was derived from the entries before may no longer hold.
  uint64_t GenerationDeclarations() const { return FGenerationDeclarations; }
  TInfosPublicationFichierEspaces* Chercher(std::string_view ANom) const;

 private:
  // Declares one file (AVerifier: check its resource or its presence on disk).
  void DeclarerFichier(const std::string& ANom, const std::string& ACRC, const TypeFiltreInfosFichier& AFiltre,
                       bool AVerifier);
  void ChargerTout();
  TTraceSimple* TraceOffuscation();

  TListeFichiers FListeFichiers;
  std::vector<std::string> FListeFichiersManquants;
  std::vector<std::string> FListeFichiersAlteres;
  bool FDeclarationsEnRessource = false;
  uint64_t FGenerationDeclarations = 0;
  std::unique_ptr<TTraceSimple> FTraceOffuscation;
  // Built-in resources whose checksum matched, by name: their bytes (read-only) and the checksum they matched.
  std::map<std::string, std::pair<const uint8_t*, std::string>, std::less<>> FRessourcesVerifiees;
};

}  // namespace korvo
