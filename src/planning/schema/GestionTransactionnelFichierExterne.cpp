#include "planning/schema/GestionTransactionnelFichierExterne.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/PileActions.h"
#include "bases/CheminConfine.h"
#include "bases/GestionFlux.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

// The confined path of a file of the genre (its root created when `creerRacine`); empty when there is none.
std::string Chemin(TXiFichierExterne* table, uint32_t genre, std::string_view relatif, bool creerRacine) {
  const std::string racine = table ? table->GetRepertoireRacine(genre) : std::string();
  if (racine.empty()) return {};
  std::error_code erreur;
  if (creerRacine) fs::create_directories(racine, erreur);
  if (!fs::is_directory(racine, erreur)) return {};
  std::string chemin;
  return EssayerCheminConfine(racine, relatif, chemin) ? chemin : std::string();
}

constexpr unsigned kModeFichier = 0640, kModeDossier = 0750;

std::string_view Octets(const std::vector<uint8_t>& contenu) {
  return {reinterpret_cast<const char*>(contenu.data()), contenu.size()};
}

// Undo steps of a commit; none raises (a step that fails is journaled and the others still run).
class TActionSupprimer : public TAction {
 public:
  explicit TActionSupprimer(fs::path chemin) : FChemin(std::move(chemin)) {}
  void Defaire() override {
    std::error_code erreur;
    if (!fs::remove(FChemin, erreur) && erreur)
      JournaliserEchec("Base", "Suppression de " + FChemin.string(), erreur.message());
  }

 private:
  fs::path FChemin;
};

class TActionRemettre : public TAction {
 public:
  TActionRemettre(fs::path deCote, fs::path chemin) : FDeCote(std::move(deCote)), FChemin(std::move(chemin)) {}
  void Defaire() override {
    std::error_code erreur;
    fs::rename(FDeCote, FChemin, erreur);
    if (erreur) JournaliserEchec("Base", "Remise en place de " + FChemin.string(), erreur.message());
  }

 private:
  fs::path FDeCote, FChemin;
};

// The missing folders of `dossier` created, each removed again (when still empty) by the undo.
void CreerDossiers(const fs::path& dossier, TPileActions& annulation) {
  std::vector<fs::path> manquants;
  std::error_code erreur;
  for (fs::path p = dossier; !p.empty() && !fs::exists(fs::symlink_status(p, erreur)); p = p.parent_path()) {
    manquants.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = manquants.rbegin(); it != manquants.rend(); ++it) {
    if (!fs::create_directory(*it, erreur) && erreur)
      throw Exception(Format(GestionTransactionnelFichierExterne_RS_DossierImpossible, {it->string()}));
    fs::permissions(*it, static_cast<fs::perms>(kModeDossier), erreur);
    annulation.Empiler(std::make_unique<TActionSupprimer>(*it));
  }
}

// The file renamed to a new hidden name of its folder, put back by the undo; answers that name.
fs::path MettreDeCote(const fs::path& chemin, TPileActions& annulation) {
  std::string modele = (chemin.parent_path() / ("." + chemin.filename().string() + ".supprime.XXXXXX")).string();
  const int fd = ::mkstemp(modele.data());
  if (fd < 0) throw Exception(Format(GestionTransactionnelFichierExterne_RS_MiseDeCoteImpossible, {chemin.string()}));
  ::close(fd);
  std::error_code erreur;
  fs::rename(chemin, modele, erreur);
  if (erreur) {
    fs::remove(modele, erreur);
    throw Exception(Format(GestionTransactionnelFichierExterne_RS_MiseDeCoteImpossible, {chemin.string()}));
  }
  annulation.Empiler(std::make_unique<TActionRemettre>(modele, chemin));
  return modele;
}

}  // namespace

bool TGestionTransactionnelFichierExterne::CreerFichierPhysique(std::string_view nomFichierRelatif, uint32_t genre,
                                                                const std::vector<uint8_t>& contenu) {
  try {
    const std::string chemin = Chemin(FTableFichierExterne, genre, nomFichierRelatif, true);
    if (chemin.empty()) return false;
    std::error_code erreur;
    fs::create_directories(fs::path(chemin).parent_path(), erreur);
    if (erreur) return false;
    return plateforme::RemplacerFichierAtomique(chemin, Octets(contenu), nullptr, kModeFichier, kModeDossier);
  } catch (const std::exception&) {
    return false;
  }
}

int32_t TGestionTransactionnelFichierExterneServeur::Commit(const uint8_t* octets, size_t taille) {
  TypePartieFichiersExternes partie;
  LirePartieFichiersExternes(octets, taille, partie);
  TPileActions annulation;
  std::vector<fs::path> misDeCote;
  std::vector<std::pair<fs::path, fs::path>> aPlacer;  // (temporary, target)
  int32_t nombre = 0;
  try {
    // Every new file written under a temporary name beside its target, its missing folders created.
    for (const auto& c : partie.Creations) {
      const std::string chemin = Chemin(FTableFichierExterne, c.Genre, c.CheminRelatif, true);
      if (chemin.empty()) throw Exception(Format(CheminConfine_RS_CheminRefuse, {c.CheminRelatif}));
      CreerDossiers(fs::path(chemin).parent_path(), annulation);
      std::string message;
      const fs::path temporaire =
          plateforme::EcrireFichierTemporaireVoisin(chemin, Octets(c.Contenu), &message, kModeFichier, kModeDossier);
      if (temporaire.empty()) throw Exception(message);
      annulation.Empiler(std::make_unique<TActionSupprimer>(temporaire));
      aPlacer.emplace_back(temporaire, chemin);
    }
    // The files to delete set aside (a missing one counts nothing).
    for (const auto& s : partie.Suppressions) {
      const std::string chemin = Chemin(FTableFichierExterne, s.Genre, s.CheminRelatif, false);
      std::error_code erreur;
      if (chemin.empty() || !fs::is_regular_file(fs::symlink_status(chemin, erreur))) continue;
      misDeCote.push_back(MettreDeCote(chemin, annulation));
      ++nombre;
    }
    // The new files put in place, a file they replace set aside.
    for (const auto& [temporaire, chemin] : aPlacer) {
      std::error_code erreur;
      if (fs::exists(fs::symlink_status(chemin, erreur))) misDeCote.push_back(MettreDeCote(chemin, annulation));
      fs::rename(temporaire, chemin);
      annulation.Empiler(std::make_unique<TActionSupprimer>(chemin));
      plateforme::ForcerDossierDe(chemin);
      ++nombre;
    }
  } catch (const std::exception&) {
    annulation.Defaire();
    throw;
  }
  for (const fs::path& chemin : misDeCote) {
    std::error_code erreur;
    if (!fs::remove(chemin, erreur) && erreur)
      JournaliserEchec("Base", "Suppression de " + chemin.string(), erreur.message());
  }
  return nombre;
}

}  // namespace korvo
