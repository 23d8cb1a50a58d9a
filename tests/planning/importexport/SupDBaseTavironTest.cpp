#include "planning/importexport/SupDBaseTaviron.h"

#include <gtest/gtest.h>
#include <shapefil.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/FichierDBase.h"
#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupDBase.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo::tests {
namespace {

const std::vector<std::string> NomsTables = {"VESK_ETAB.dbf",
                                             "VESK_MATIERE.dbf",
                                             "VESK_CIVILITE.dbf",
                                             "VESK_PROFESSEUR.dbf",
                                             "VESK_GROUPE.dbf",
                                             "VESK_CLASSE.dbf",
                                             "VESK_PARTITION.dbf",
                                             "VESK_PARTIE.dbf",
                                             "VESK_SALLE.dbf",
                                             "VESK_RELATIONRESSOURCE.dbf",
                                             "VESK_COURS.dbf",
                                             "VESK_RELATIONCOURS.dbf",
                                             "VESK_JOURFERIE.dbf",
                                             "VESK_CONSTANTE.dbf",
                                             "VESK_LIBELLEHEURE.dbf",
                                             "VESK_LIEU.dbf",
                                             "VESK_VILLE.dbf",
                                             "VESK_PAYS.dbf",
                                             "VESK_ELEVE.dbf",
                                             "VESK_SITUATION.dbf",
                                             "VESK_PROFESSION.dbf",
                                             "VESK_RESPONSABLE.dbf",
                                             "VESK_LIENPARENTE.dbf",
                                             "VESK_RESPONSABLESELEVE.dbf",
                                             "VESK_RELATIONGROUPEELEVE.dbf",
                                             "VESK_RELATIONCLASSEELEVE.dbf"};

std::string OctetsDe(IFluxImportExport& AFlux) {
  TStream& flux = *AFlux.GetFlux();
  std::string octets(static_cast<size_t>(flux.GetSize()), '\0');
  flux.SetPosition(0);
  flux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return octets;
}

// A table read back: its field names and its rows by field name (blanks removed on the right).
struct TTableLue {
  std::vector<std::string> Champs;
  std::vector<std::map<std::string, std::string>> Lignes;
  std::string Octets;
};

TTableLue Lire(IFluxImportExport& AFlux) {
  TTableLue t;
  t.Octets = OctetsDe(AFlux);
  TMemoryStream flux;
  flux.WriteBuffer(t.Octets.data(), static_cast<int64_t>(t.Octets.size()));
  flux.SetPosition(0);
  TRef<TFichierDBase> lu = CreerRef<TFichierDBase>("lu.dbf");
  lu->LireEntete(flux);
  for (int32_t i = 0; i < lu->NombreChamps(); ++i) t.Champs.push_back(lu->Champ(i).Nom());
  while (lu->LireEnregistrement(flux)) {
    t.Lignes.emplace_back();
    for (int32_t i = 0; i < lu->NombreChamps(); ++i) {
      std::string v = lu->Champ(i).LireValeur();
      v.erase(0, v.find_first_not_of(' '));
      t.Lignes.back()[lu->Champ(i).Nom()] = v;
    }
  }
  return t;
}

class TablesTaviron : public PlanningServi {
 protected:
  TablesTaviron() {
    Ligne([&] {
      Xi->ParametresTemps->SetPremiereDate(EncoderDateHeure(2026, 8, 31, 0, 0, 0, 0));
      Xi->ParametresTemps->SetJoursOuvres(BitJourZK(1) | BitJourZK(2) | BitJourZK(3) | BitJourZK(4) | BitJourZK(5));
      return 0;
    });
    TPeriodeExportTaviron& p = PeriodeExportTaviron();
    p.Debut = DatePart(Xi->ParametresTemps->GetPremiereDate());
    p.Fin = DatePart(Xi->ParametresTemps->DerniereDate());
    p.Semaines = DomaineAnneeComplete;
    CoursExportesTaviron().clear();
  }
  ~TablesTaviron() override { CoursExportesTaviron().clear(); }

  std::map<std::string, TTableLue> Construire() {
    const TRef<ICollectionFluxImportExport> c = CreerFichiersDBaseTaviron(*Xi);
    EXPECT_TRUE(c);
    std::map<std::string, TTableLue> tables;
    if (!c) return tables;
    EXPECT_EQ(c->GetNombre(), NombreTablesTaviron);
    for (const auto& f : c->GetEnumerateur()) tables[f->GetNomFichier()] = Lire(*f);
    return tables;
  }
  template <class F>
  void Modifier(uint32_t ARessource, F&& AChanger) {
    Ligne([&] {
      TypeRessource r = *Xi->XiRessource->Contenu(ARessource);
      AChanger(r);
      Xi->XiRessource->ModifierArticle(ARessource, r);
      return 0;
    });
  }
  static int32_t NombreIG(const TTableLue& ATable) {
    int32_t n = 0;
    for (const auto& c : ATable.Champs) n += c.rfind("IG", 0) == 0;
    return n;
  }
};

TEST_F(TablesTaviron, VingtSixTablesDansLOrdre) {
  const uint32_t prof = Ligne([&] { return P->Ressource(Professeur, "DURAND"); });
  const TRef<ICollectionFluxImportExport> c = CreerFichiersDBaseTaviron(*Xi);
  ASSERT_TRUE(c);
  std::vector<std::string> noms;
  for (const auto& f : c->GetEnumerateur()) {
    noms.push_back(f->GetNomFichier());
    const std::string o = OctetsDe(*f);
    const TTableLue t = Lire(*f);
    ASSERT_GE(o.size(), 35u) << f->GetNomFichier();
    EXPECT_EQ(o.substr(0, 4), std::string("\x03\x5F\x04\x1C", 4)) << f->GetNomFichier();
    const uint32_t nombre = static_cast<uint8_t>(o[4]) | static_cast<uint8_t>(o[5]) << 8 |
                            static_cast<uint8_t>(o[6]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(o[7])) << 24;
    EXPECT_EQ(nombre, t.Lignes.size()) << f->GetNomFichier();
    const size_t entete = static_cast<uint8_t>(o[8]) | static_cast<uint8_t>(o[9]) << 8;
    EXPECT_EQ(entete, 32 * (t.Champs.size() + 1) + 2) << f->GetNomFichier();
    EXPECT_EQ(o.substr(entete - 2, 2), std::string("\x0D\x00", 2)) << f->GetNomFichier();
    EXPECT_EQ(o.back(), '\x1A') << f->GetNomFichier();
  }
  EXPECT_EQ(noms, NomsTables);
  EXPECT_EQ(Lire(*c->GetFluxParNom("VESK_COURS.dbf")).Champs.size(), 68u);
  const TTableLue cours = Lire(*c->GetFluxParNom("VESK_COURS.dbf"));
  EXPECT_EQ(cours.Champs[15], "TRAITAF");
  EXPECT_EQ(cours.Champs[16], "D_1");
  EXPECT_EQ(cours.Champs[67], "D_52");
  // Without rows a table is still whole.
  const TTableLue feries = Lire(*c->GetFluxParNom("VESK_JOURFERIE.dbf"));
  EXPECT_TRUE(feries.Lignes.empty());
  EXPECT_EQ(feries.Octets.size(), 32u * 4 + 2 + 1);
  const TTableLue profs = Lire(*c->GetFluxParNom("VESK_PROFESSEUR.dbf"));
  ASSERT_EQ(profs.Lignes.size(), 1u);
  EXPECT_EQ(profs.Lignes[0].at("IDENT"), std::to_string(Xi->XiRessource->Contenu(prof)->Ident));
  EXPECT_EQ(profs.Lignes[0].at("NBOCCUR"), "1");
  EXPECT_EQ(Lire(*c->GetFluxParNom("VESK_CONSTANTE.dbf")).Lignes.size(), 1u);
  EXPECT_EQ(static_cast<int32_t>(Lire(*c->GetFluxParNom("VESK_LIBELLEHEURE.dbf")).Lignes.size()),
            Xi->ParametresTemps->GetPlacesParJour());
}

TEST_F(TablesTaviron, ShapelibRelitLesVingtSixFichiers) {
  Ligne([&] {
    const uint32_t classe = P->Ressource(korvo::Classe, "6A");
    const uint32_t e = P->Eleve("Élise");
    P->Sejour(e, classe);
    const uint32_t g = P->Ressource(korvo::Groupe, "LV2");
    P->Lien(g, classe);
    return 0;
  });
  const TRef<ICollectionFluxImportExport> c = CreerFichiersDBaseTaviron(*Xi);
  ASSERT_TRUE(c);
  for (const auto& f : c->GetEnumerateur()) {
    const auto chemin = dossier / f->GetNomFichier();
    {
      const std::string o = OctetsDe(*f);
      std::ofstream(chemin, std::ios::binary).write(o.data(), static_cast<std::streamsize>(o.size()));
    }
    const TTableLue t = Lire(*f);
    DBFHandle h = DBFOpen(chemin.string().c_str(), "rb");
    ASSERT_NE(h, nullptr) << f->GetNomFichier();
    EXPECT_EQ(DBFGetFieldCount(h), static_cast<int>(t.Champs.size())) << f->GetNomFichier();
    EXPECT_EQ(DBFGetRecordCount(h), static_cast<int>(t.Lignes.size())) << f->GetNomFichier();
    char nom[12];
    for (int i = 0; i < DBFGetFieldCount(h); ++i) {
      DBFGetFieldInfo(h, i, nom, nullptr, nullptr);
      EXPECT_EQ(std::string(nom), t.Champs[static_cast<size_t>(i)]);
    }
    DBFClose(h);
  }
  DBFHandle h = DBFOpen((dossier / "VESK_ELEVE.dbf").string().c_str(), "rb");
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(DBFGetRecordCount(h), 1);
  EXPECT_EQ(std::string(DBFReadStringAttribute(h, 0, DBFGetFieldIndex(h, "NOM"))).substr(0, 5), "\x90lise");
  DBFClose(h);
}

TEST_F(TablesTaviron, ChampsIGEtClasseDesEleves) {
  uint32_t classe = 0, sansClasse = 0;
  Ligne([&] {
    classe = P->Ressource(korvo::Classe, "6A");
    P->Sejour(P->Eleve("AVEC"), classe);
    sansClasse = P->Eleve("SANS");
    return 0;
  });
  {
    const auto tables = Construire();
    const TTableLue& eleves = tables.at("VESK_ELEVE.dbf");
    EXPECT_EQ(NombreIG(eleves), 0);
    ASSERT_EQ(eleves.Lignes.size(), 2u);
    EXPECT_EQ(eleves.Lignes[0].at("NOM"), "AVEC");
    EXPECT_EQ(eleves.Lignes[0].at("ICLASSE"), std::to_string(Xi->XiRessource->Contenu(classe)->Ident));
    EXPECT_EQ(eleves.Lignes[1].at("ICLASSE"), "");
    EXPECT_EQ(eleves.Champs[10], "ICLASSE");
    EXPECT_EQ(eleves.Champs[11], "ADRESSE1");
  }
  uint32_t premier = 0;
  Ligne([&] {
    for (int i = 0; i < 40; ++i) {
      const uint32_t g = P->Ressource(korvo::Groupe, "G" + std::to_string(100 + i));
      if (i == 0) premier = g;
      if (i < 2) P->Lien(g, classe);
    }
    return 0;
  });
  const auto tables = Construire();
  const TTableLue& eleves = tables.at("VESK_ELEVE.dbf");
  EXPECT_EQ(NombreIG(eleves), 40);
  EXPECT_EQ(eleves.Champs[11], "IG1");
  EXPECT_EQ(eleves.Champs[50], "IG40");
  EXPECT_EQ(eleves.Lignes[0].at("IG1"), std::to_string(Xi->XiRessource->Contenu(premier)->Ident));
  EXPECT_NE(eleves.Lignes[0].at("IG2"), "");
  EXPECT_EQ(eleves.Lignes[0].at("IG3"), "");
  EXPECT_EQ(eleves.Lignes[1].at("IG1"), "");
  // Two groups over the class: one membership interval each, the whole year.
  const TTableLue& appartenances = tables.at("VESK_RELATIONGROUPEELEVE.dbf");
  ASSERT_EQ(appartenances.Lignes.size(), 2u);
  const auto jour = [](TDateTime d) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(d, a, m, j);
    char t[9];
    std::snprintf(t, sizeof t, "%04d%02d%02d", a, m, j);
    return std::string(t);
  };
  EXPECT_EQ(appartenances.Lignes[0].at("DATEDEB"), jour(Xi->ParametresTemps->GetPremiereDate()));
  EXPECT_EQ(appartenances.Lignes[0].at("DATEFIN"), jour(Xi->ParametresTemps->DerniereDate()));
  EXPECT_EQ(tables.at("VESK_RELATIONCLASSEELEVE.dbf").Lignes.size(), 1u);
  EXPECT_EQ(tables.at("VESK_GROUPE.dbf").Lignes.size(), 40u);
}

TEST_F(TablesTaviron, TropDeRegroupementsPourLesEleves) {
  Ligne([&] {
    for (int i = 0; i < 2030; ++i) P->Ressource(korvo::Groupe, "G" + std::to_string(10000 + i));
    P->Eleve("SEUL");
    return 0;
  });
  EXPECT_FALSE(CreerFichiersDBaseTaviron(*Xi));
}

TEST_F(TablesTaviron, AdressesCoupeesEtCodePage) {
  const std::string longue(70, 'a');
  std::string etablissement;
  for (int i = 0; i < 10; ++i) etablissement += std::string(9, static_cast<char>('A' + i)) + "é";
  const uint32_t prof = Ligne([&] {
    TypeEtablissement e;
    e.Nom = "Lycée";
    e.Adresse = etablissement;
    Xi->XiEtablissement->Creer(e);
    return P->Ressource(Professeur, "DURAND");
  });
  Modifier(prof, [&](TypeRessource& r) {
    r.Adresse.Adresse1 = longue;
    r.Prenom = "Hélène";
  });
  const auto tables = Construire();
  const TTableLue& profs = tables.at("VESK_PROFESSEUR.dbf");
  EXPECT_EQ(profs.Lignes.at(0).at("ADRESSE1"), std::string(60, 'a'));
  EXPECT_EQ(profs.Lignes.at(0).at("PRENOM"), "Hélène");
  EXPECT_NE(profs.Octets.find("H\x82l\x8Ane"), std::string::npos);
  const TTableLue& etab = tables.at("VESK_ETAB.dbf");
  ASSERT_EQ(etab.Lignes.size(), 1u);
  // 40 characters: four blocks of nine letters and "é" (two bytes).
  EXPECT_EQ(etab.Lignes[0].at("ADR"), etablissement.substr(0, 44));
  EXPECT_EQ(etab.Lignes[0].at("ADR2"), etablissement.substr(44, 44));
  EXPECT_EQ(etab.Lignes[0].at("NOM"), "Lycée");
}

TEST_F(TablesTaviron, LibellesHoraires) {
  Ligne([&] {
    Xi->ParametresLibelleHeure->SetVisibleImpressionVesk(H_Debut, 0, true);
    Xi->ParametresLibelleHeure->SetVisibleImpressionVesk(H_Fin, 0, false);
    Xi->ParametresLibelleHeure->SetVisibleImpressionVesk(H_Debut, 1, false);
    Xi->ParametresLibelleHeure->SetVisibleImpressionVesk(H_Fin, 1, true);
    return 0;
  });
  const auto tables = Construire();
  const TTableLue& libelles = tables.at("VESK_LIBELLEHEURE.dbf");
  ASSERT_GE(libelles.Lignes.size(), 2u);
  EXPECT_EQ(libelles.Lignes[0].at("IMPRDEB"), "1");
  EXPECT_EQ(libelles.Lignes[0].at("IMPRFIN"), "0");
  EXPECT_EQ(libelles.Lignes[1].at("IMPRDEB"), "0");
  EXPECT_EQ(libelles.Lignes[1].at("IMPRFIN"), "1");
  EXPECT_EQ(libelles.Lignes[0].at("NOMSEQ"), "1");
  EXPECT_EQ(libelles.Lignes[0].at("STRHEURDEB"), Xi->ParametresLibelleHeure->GetHoraire(H_Debut, 0));
}

TEST_F(TablesTaviron, CoursNonPlacesDeNotation) {
  TypeDomaine s;
  s.AjouterSemaine(3);
  s.AjouterSemaine(4);
  std::vector<uint32_t> cours;
  Ligne([&] {
    for (TypeEtatCours etat : {EnEchec, APoser, NonPlacable}) {
      const uint32_t n = P->Cours(etat, Xi->ParametresTemps->GetPlacesParSemaine(), 2, s);
      TypeCours c = *Xi->XiCours->Contenu(n);
      c.DomainePotentiel = s;
      c.DomaineCours = s;
      Xi->XiCours->ModifierArticle(n, c);
      cours.push_back(n);
    }
    const uint32_t vesk = P->Cours(EnEchec, Xi->ParametresTemps->GetPlacesParSemaine(), 2, s);
    TypeCours c = *Xi->XiCours->Contenu(vesk);
    c.DomainePotentiel = s;
    c.StatusExportationTaviron = STV_ExporterVesk;
    Xi->XiCours->ModifierArticle(vesk, c);
    return 0;
  });
  const auto tables = Construire();
  const TTableLue& t = tables.at("VESK_COURS.dbf");
  ASSERT_EQ(t.Lignes.size(), 3u);
  std::vector<std::string> etats;
  for (const auto& l : t.Lignes) {
    etats.push_back(l.at("ETAT"));
    EXPECT_EQ(l.at("D_3"), "1");
    EXPECT_EQ(l.at("D_4"), "1");
    EXPECT_EQ(l.at("D_5"), "0");
    EXPECT_EQ(l.at("STATUT"), "Enseignement");
    EXPECT_EQ(l.at("TRAITAF"), "0");
  }
  // The state field is ten characters wide: "NonPlacable" keeps its first ten.
  EXPECT_EQ(etats, (std::vector<std::string>{"Echec", "APoser", "NonPlacabl"}));
  // Outside the period they are left out.
  PeriodeExportTaviron().Fin = PeriodeExportTaviron().Debut + 3;
  EXPECT_TRUE(Construire().at("VESK_COURS.dbf").Lignes.empty());
}

TEST(ConversionsTaviron, GenresEtMinutes) {
  EXPECT_EQ(LibelleGenreRessource(TD), "PartieDivision");
  EXPECT_EQ(LibelleGenreRessource(Option), "PartieDivision");
  EXPECT_EQ(LibelleGenreRessource(Professeur), "Professeur");
  EXPECT_EQ(LibelleGenreRessource(static_cast<TypeGenreRessource>(9)), "???");
}

}  // namespace
}  // namespace korvo::tests
