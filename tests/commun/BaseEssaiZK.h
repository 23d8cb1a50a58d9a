// A stored base of the storage tests holding only the tables given, prepared for the version of the file about to
// be read; the full text of a result list; versions by their numbers.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FixturesZK.h"
#include "bases/NetBaseTrans.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/stockage/NetXiZK.h"
#include "planning/stockage/StructureTable.h"

namespace korvo::tests {

inline TypeVersion VersionZK(std::vector<uint8_t> numeros) { return TypeVersion::Create(std::move(numeros), "ZEKORA"); }

// The result and every result under it, one per line.
inline std::string TexteComplet(const TRef<IResultat>& r) {
  if (!r) return {};
  std::string t = r->GetTexte();
  for (const auto& e : r->GetTousLesResultats()) t += "\n" + TexteComplet(e);
  return t;
}

using TInstancierZK = TNetXi* (*)(TNetBase*);

// The texts of the errors of a list that have no errors under them, each once (a list may reach one error by
// several paths).
inline std::set<std::string> ErreursDistinctes(const TRef<IResultat>& r) {
  std::set<std::string> textes;
  if (!r) return textes;
  const auto& sous = r->GetTousLesResultats();
  if (sous.empty() && r->EstErreur()) textes.insert(r->GetTexte());
  for (const auto& e : sous) textes.merge(ErreursDistinctes(e));
  return textes;
}

// Reads a file of that version holding these sections and a "PARAM" body (that version's for a stored planning base,
// else an empty one); an exception fails the test.
inline TRef<IResultat> LireFichierEssai(TNetBase& net, const TypeVersion& version,
                                        const std::vector<TSectionFixture>& sections) {
  const std::vector<uint8_t> vide;
  const std::vector<uint8_t>* parametres = dynamic_cast<TNetBaseZK*>(&net) ? nullptr : &vide;
  try {
    return net.LireBaseDepuisOctets(FichierFixture(version, 2, sections, parametres));
  } catch (const EResultat& e) {
    ADD_FAILURE() << TexteComplet(e.Resultat()) << "\n" << e.Message();
  }
  return nullptr;
}

// The stored course record (current layout, also the layout from 9.0.0), field by field.
inline const TStructureFixture& StructureCours() {
  using G = TGenreChampFixture;
  static const TStructureFixture structure = {{"Ident", G::Cardinal},
                                              {"ParenteCours", G::Octet},
                                              {"Etat", G::Octet},
                                              {"DomaineCours", G::Domaine},
                                              {"DomainePotentiel", G::Domaine},
                                              {"CoursMobile", G::Booleen},
                                              {"Compactabilite", G::Octet},
                                              {"Fractionnement", G::Octet},
                                              {"Place", G::Integer},
                                              {"Duree", G::Integer},
                                              {"NombreSemaines", G::Integer},
                                              {"IdentMatiere", G::Cardinal},
                                              {"IdentPonderation", G::Cardinal},
                                              {"IdentPonderationT2", G::Cardinal},
                                              {"IdentTypologie", G::Cardinal},
                                              {"IdentRegroupement", G::Cardinal},
                                              {"RaisonEchec", G::Octet},
                                              {"Couleur", G::Integer},
                                              {"Protection", G::Octet},
                                              {"IdentProprietaire", G::Cardinal},
                                              {"IdentMemo", G::Cardinal},
                                              {"EffectifCours", G::Cardinal},
                                              {"GenreCreateur", G::Octet},
                                              {"IdentCreateur", G::Cardinal},
                                              {"GenreDernierModifiant", G::Octet},
                                              {"IdentDernierModifiant", G::Cardinal},
                                              {"DateModif", G::Date},
                                              {"DerniereModif", G::Cardinal},
                                              {"IdentSite", G::Cardinal},
                                              {"StatusExportationTaviron", G::Octet},
                                              {"RespecterPauses", G::Booleen},
                                              {"AppelOblig", G::Booleen}};
  return structure;
}

// The stored subject record, field by field.
inline const TStructureFixture& StructureMatiere() {
  using G = TGenreChampFixture;
  static const TStructureFixture structure = {
      {"Ident", G::Cardinal},     {"CodeMatiere", G::Chaine},    {"Identifiant", G::Chaine},
      {"Libelle", G::Chaine},     {"NomComplet", G::Chaine},     {"CouleurMatiere", G::Integer},
      {"CoeffCCCA", G::Cardinal}, {"MaxHeuresJour", G::Integer}, {"MaxHeuresHebdo", G::Integer},
      {"EstPublie", G::Booleen},  {"NonImprimable", G::Booleen}, {"IdentProprietaire", G::Cardinal}};
  return structure;
}

// The stored programme record below 8.0.4 (with its subject), field by field.
inline const TStructureFixture& StructureProgrammeAvant8_0_4() {
  using G = TGenreChampFixture;
  static const TStructureFixture structure = {{"Ident", G::Cardinal},
                                              {"Nom", G::Chaine},
                                              {"IdentRessource", G::Cardinal},
                                              {"IdentMatiere", G::Cardinal},
                                              {"EstDeploye", G::Booleen}};
  return structure;
}

struct TBaseEssaiZK {
  TBaseEssaiZK(const TypeVersion& version, const std::vector<TInstancierZK>& instanciateurs) {
    net.SetVersionLue(version);
    net.AttacherBaseXi(xi.get());
    for (auto* instancier : instanciateurs) tables.push_back(instancier(&net));
    net.SetVersionLue(TypeVersion());
  }
  // Reads a file of that version holding these sections (and an empty "PARAM" body).
  TRef<IResultat> Lire(const TypeVersion& version, const std::vector<TSectionFixture>& sections) {
    return LireFichierEssai(net, version, sections);
  }
  std::string NomClasse(size_t i) const { return tables[i] ? std::string(tables[i]->NomClasse()) : "-"; }

  std::unique_ptr<TBaseXiZK> xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseTrans net;
  std::vector<TNetXi*> tables;
};

// The SQL description of the table at a position of the registration list (0-based), in text: the columns ("!"
// after a NOT NULL one), the index ("name:columns", each unique) and the foreign keys ("name:column").
struct TDescriptionSQL {
  std::string Table, Cle, Colonnes;
  std::vector<std::string> Index, FK;
  bool IndexUniques = true;
};
inline TDescriptionSQL DescriptionSQL(TNetBaseZK& net, size_t position, const TDictionnaireStructures& tables) {
  TDescriptionSQL d;
  auto* netXi = dynamic_cast<TNetXiZK*>(net.GetNetTableInscrite(position));
  TStructureTable t;
  if (!netXi || !netXi->DecrireStructureSQL(tables, t)) return d;
  d.Table = t.GetNomTable();
  d.Cle = t.GetContraintePK() ? t.GetContraintePK()->GetNom() : "";
  for (int32_t i = 0; i < t.NombreChamps(); ++i)
    d.Colonnes +=
        (i ? "," : "") + t.GetChampDepuisIndex(i)->GetNom() + (t.GetChampDepuisIndex(i)->NullInterdit() ? "!" : "");
  for (const auto& ix : t.Index()) {
    std::string texte = ix->GetNom() + ":";
    for (int32_t k = 0; k < ix->NombreChamps(); ++k) texte += (k ? "," : "") + ix->GetChamp(k)->GetNom();
    d.Index.push_back(texte);
    d.IndexUniques = d.IndexUniques && ix->EstUnique();
  }
  for (const auto& k : t.ContraintesFK()) d.FK.push_back(k.Nom + ":" + k.Champ->GetNom());
  return d;
}

// Descriptions that every foreign key of the tables checked can point to.
inline TDictionnaireStructures DescriptionsReferencees(const TStructureTable& reference,
                                                       std::initializer_list<const char*> classes) {
  TDictionnaireStructures tables;
  for (const char* classe : classes) tables[classe] = &reference;
  return tables;
}

}  // namespace korvo::tests
