// dBASE tables: the byte layout of a written file, the cells of each kind, the limits of the format, the reading of
// descriptors and records, the export target, the collection of files, and another reader's view of our files.
#include <gtest/gtest.h>
#include <shapefil.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "CommunProduits/ImportExport/CibleExportDBase.h"
#include "TexteEssai.h"

namespace korvo {
namespace {

using essai::Octets;
using essai::TExportLignes;

std::string Descripteur(const std::string& ANom, char AType, uint8_t ALongueur, uint8_t ADecimales = 0) {
  std::string d(32, '\0');
  d.replace(0, ANom.size(), ANom);
  d[11] = AType;
  d[16] = static_cast<char>(ALongueur);
  d[17] = static_cast<char>(ADecimales);
  return d;
}

std::string Entete(uint32_t ANombre, uint16_t ATailleEntete, uint16_t ATailleEnregistrement) {
  std::string e("\x03\x5F\x04\x1C", 4);
  for (int i = 0; i < 4; ++i) e += static_cast<char>(ANombre >> (8 * i));
  e += static_cast<char>(ATailleEntete & 0xFF);
  e += static_cast<char>(ATailleEntete >> 8);
  e += static_cast<char>(ATailleEnregistrement & 0xFF);
  e += static_cast<char>(ATailleEnregistrement >> 8);
  return e + std::string(20, '\0');
}

std::string OctetsFlux(TStream* AFlux) { return Octets(*dynamic_cast<TMemoryStream*>(AFlux)); }

// The table of the layout: "NOM" C 5, "NB" N 8.2, "D" D 8, "L" L 1, three records.
TRef<IFluxImportExport> TableDeReference(const std::string& ANom = "export_ELEVES.dbf") {
  TRef<IExportTable> table = CreerExportDBase(ANom);
  auto nom = table->AjouterChampChaine("NOM", 5, "Nom de l'élève");
  auto nb = table->AjouterChampNum("NB", 8, "Nombre", 2);
  auto d = table->AjouterChampDate("D", 8, "Date");
  auto l = table->AjouterChampBool("L", 1, "Actif");
  table->NouvelEnregistrement();
  nom->SetChaine("é", true);
  nb->SetNombre(3.5);
  d->SetDateHeure(EncoderDateHeure(2024, 3, 5, 14, 30, 15, 250));
  l->SetBooleen(true);
  table->EcrireEnregistrement();
  table->NouvelEnregistrement();
  nom->SetChaine("abcdefg", true);
  nb->SetNombre(-12.5);
  d->SetDate(TDateTime(0));
  l->SetBooleen(false);
  table->EcrireEnregistrement();
  table->NouvelEnregistrement();
  nb->SetNombre(123456.789);
  d->SetDate(EncoderDate(1999, 12, 31));
  table->EcrireEnregistrement();
  return table->TerminerEcriture();
}

const std::string OctetsDeReference = Entete(3, 162, 23) + Descripteur("NOM", 'C', 5) + Descripteur("NB", 'N', 8, 2) +
                                      Descripteur("D", 'D', 8) + Descripteur("L", 'L', 1) + std::string("\x0D\x00", 2) +
                                      " \x82    " + "    3.50" + "20240305" + "T" + " abcde" + "  -12.50" + "        " +
                                      "F" + "      " + "********" + "19991231" + " " + "\x1A";

TEST(FichierDBase, FichierDeReferenceOctetPourOctet) {
  TRef<IFluxImportExport> fichier = TableDeReference();
  TStream* flux = fichier->GetFlux();
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(OctetsFlux(flux), OctetsDeReference);
  EXPECT_EQ(flux->GetPosition(), 32);
  EXPECT_EQ(fichier->GetReel(), 0);
  EXPECT_EQ(fichier->GetNomFichier(), "export_ELEVES.dbf");
}

TEST(FichierDBase, EnteteEcriteDAbordSansEnregistrement) {
  TRef<TFichierDBase> fichier = CreerRef<TFichierDBase>("t.dbf");
  TChampDBaseChaine& champ = fichier->AjouterChampChaine("A", 2, {});
  fichier->Debuter();
  EXPECT_EQ(OctetsFlux(fichier->GetFlux()), Entete(0, 66, 3) + Descripteur("A", 'C', 2) + std::string("\x0D\x00", 2));
  for (int i = 0; i < 3; ++i) {
    fichier->NouvelEnregistrement();
    champ.SetChaine("xy", false);
    fichier->EcrireEnregistrement();
  }
  EXPECT_EQ(OctetsFlux(fichier->GetFlux()).substr(4, 4), std::string(4, '\0'));
  fichier->Finir();
  EXPECT_EQ(OctetsFlux(fichier->GetFlux()).substr(4, 4), std::string("\x03\x00\x00\x00", 4));
}

TEST(FichierDBase, TableSansChamp) {
  TRef<IExportTable> table = CreerExportDBase("vide.dbf");
  for (int i = 0; i < 2; ++i) {
    table->NouvelEnregistrement();
    table->EcrireEnregistrement();
  }
  TRef<IFluxImportExport> fichier = table->TerminerEcriture();
  EXPECT_EQ(OctetsFlux(fichier->GetFlux()), Entete(2, 34, 1) + std::string("\x0D\x00", 2) + "  \x1A");
  // Finished without any record: the start happens by itself.
  TRef<IFluxImportExport> sansEnregistrement = CreerExportDBase("rien.dbf")->TerminerEcriture();
  EXPECT_EQ(OctetsFlux(sansEnregistrement->GetFlux()), Entete(0, 34, 1) + std::string("\x0D\x00", 2) + "\x1A");
}

TEST(FichierDBase, TableRemiseUneSeuleFois) {
  TRef<IExportTable> table = CreerExportDBase("t.dbf");
  TRef<IFluxImportExport> fichier = table->TerminerEcriture();
  EXPECT_THROW(table->TerminerEcriture(), EDBError);
  EXPECT_THROW(table->AjouterChampBool("B", 1, {}), EDBError);
  table = nullptr;
  // The file outlives its writer.
  EXPECT_EQ(fichier->GetNomFichier(), "t.dbf");
}

TEST(FichierDBase, CellulesNumeriques) {
  struct Cas {
    double Valeur;
    int32_t Longueur, Decimales;
    std::string Cellule;
  };
  const Cas cas[] = {
      {3.5, 8, 2, "    3.50"},
      {0, 5, 0, "    0"},
      {-0.001, 6, 2, "  0.00"},
      {42, 2, 0, "42"},
      {420, 2, 0, "**"},  // never "42", which reads as another number
      {-1.5, 4, 1, "-1.5"},
      {-12.5, 4, 1, "****"},
      {0.1 + 0.2, 20, 17, " 0.30000000000000000"},
      {123456789012345.67, 18, 2, "123456789012346.00"},
      {2.0 / 3, 6, 3, " 0.667"},
      {1e20, 10, 0, "      1E20"},
      {std::nan(""), 5, 0, "  NAN"},
      {-std::numeric_limits<double>::infinity(), 5, 0, " -INF"},
  };
  for (const Cas& c : cas) {
    TRef<TFichierDBase> fichier = CreerRef<TFichierDBase>("n.dbf");
    TChampDBaseNum& champ = fichier->AjouterChampNum("N", c.Longueur, {}, c.Decimales);
    champ.SetNombre(c.Valeur);
    const auto& tampon = fichier->TamponEnregistrement();
    EXPECT_EQ(std::string(tampon.begin() + 1, tampon.end()), c.Cellule) << c.Valeur;
  }
}

TEST(FichierDBase, CellulesTexteDateEtBooleen) {
  TRef<TFichierDBase> fichier = CreerRef<TFichierDBase>("t.dbf");
  TChampDBaseChaine& c = fichier->AjouterChampChaine("C", 6, {});
  TChampDBaseDate& d = fichier->AjouterChampDate("D", 20, {});
  TChampDBaseBool& b = fichier->AjouterChampBool("B", 3, {});
  auto cellule = [&](const TInfoChampDBase& AChamp) {
    const auto& t = fichier->TamponEnregistrement();
    return std::string(t.begin() + AChamp.Offset(), t.begin() + AChamp.Offset() + AChamp.Longueur());
  };
  c.SetChaine("Ça€", true);  // "€" is not in code page 850
  EXPECT_EQ(cellule(c), "\x80\x61?   ");
  c.SetChaine("Ça€", false);
  EXPECT_EQ(cellule(c), "\xC7\x61\x80   ");
  c.SetChaine("\xFF\xFEz", true);  // malformed UTF-8
  EXPECT_EQ(cellule(c), "??z   ");
  d.SetDateHeure(EncoderDateHeure(2001, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(cellule(d), "20010203040506007   ");
  d.SetDate(TDateTime(-3));
  EXPECT_EQ(cellule(d), std::string(20, ' '));
  d.SetDate(TDateTime(std::nan("")));
  EXPECT_EQ(cellule(d), std::string(20, ' '));
  EXPECT_THROW(d.SetDate(TDateTime(1e12)), EDBError);
  b.SetBooleen(false);
  EXPECT_EQ(cellule(b), "F  ");
  EXPECT_EQ(TInfoChampDBase::Chaine, c.GetGenreChampDBase());
  EXPECT_EQ(TInfoChampDBase::Date, d.GetGenreChampDBase());
  EXPECT_EQ(TInfoChampDBase::Booleen, b.GetGenreChampDBase());
  EXPECT_EQ(d.Offset(), 7u);
  EXPECT_EQ(b.Offset(), 27u);
}

TEST(FichierDBase, NomsCoupesAuxDixPremiersOctets) {
  TRef<TFichierDBase> fichier = CreerRef<TFichierDBase>("t.dbf");
  const auto& d1 = fichier->AjouterChampChaine("ABCDEFGHIJKLMN", 1, {}).Descripteur();
  EXPECT_EQ(std::string(d1.begin(), d1.begin() + 11), std::string("ABCDEFGHIJ\0", 11));
  const auto& d2 = fichier->AjouterChampChaine("Élève", 1, {}).Descripteur();
  EXPECT_EQ(std::string(d2.begin(), d2.begin() + 6), std::string("\xC9l\xE8ve\0", 6));
  // Duplicate names are accepted.
  EXPECT_NO_THROW(fichier->AjouterChampChaine("ABCDEFGHIJ", 1, {}));
}

TEST(FichierDBase, LimitesDuFormatRefusees) {
  TRef<TFichierDBase> fichier = CreerRef<TFichierDBase>("t.dbf");
  EXPECT_NO_THROW(fichier->AjouterChampChaine("MAX", 255, {}));
  try {
    fichier->AjouterChampChaine("LONG", 256, {});
    ADD_FAILURE() << "256 accepté";
  } catch (const EDBError& e) {
    EXPECT_NE(std::string(e.Message()).find("LONG"), std::string::npos);
    EXPECT_NE(std::string(e.Message()).find("256"), std::string::npos);
  }
  EXPECT_THROW(fichier->AjouterChampChaine("NEG", -1, {}), EDBError);
  EXPECT_THROW(fichier->AjouterChampNum("DEC", 5, {}, 300), EDBError);
  // A refused field leaves the layout as it was.
  EXPECT_EQ(fichier->NombreChamps(), 1);
  EXPECT_EQ(fichier->TailleEnregistrement(), 256);
  EXPECT_EQ(fichier->TailleEntete(), 66);
  // Record size is two bytes: 1 + 256 x 255 = 65281 fits, one more 255 does not.
  for (int i = 1; i < 256; ++i) fichier->AjouterChampChaine("F", 255, {});
  EXPECT_EQ(fichier->TailleEnregistrement(), 65281);
  EXPECT_THROW(fichier->AjouterChampChaine("TROP", 255, {}), EDBError);
  EXPECT_EQ(fichier->TailleEnregistrement(), 65281);
}

TEST(FichierDBase, Description) {
  TRef<IFluxImportExport> fichier = TableDeReference("dossier/export_ELEVES_2024.dbf");
  EXPECT_EQ(fichier->GetDescription(),
            "ELEVES_2024; Nom; Genre; Description\r\n"
            "; NOM; Chaîne de Caractère; Nom de l'élève\r\n"
            "; NB; Numérique; Nombre\r\n"
            "; D; Date; Date\r\n"
            "; L; Boolean; Actif\r\n");
  TRef<TFichierDBase> memo = CreerRef<TFichierDBase>("NOTES.dbf");
  memo->AjouterChampMemo("M", 10, "texte");
  EXPECT_EQ(memo->GetDescription(), "NOTES; Nom; Genre; Description\r\n; M; Mémo; texte\r\n");
}

TEST(FichierDBase, LectureDesDescripteursEtDesEnregistrements) {
  TRef<IFluxImportExport> ecrit = TableDeReference();
  TMemoryStream flux;
  flux.WriteBuffer(OctetsDeReference.data(), static_cast<int64_t>(OctetsDeReference.size()));
  flux.SetPosition(0);
  TRef<TFichierDBase> lu = CreerRef<TFichierDBase>("lu.dbf");
  lu->LireEntete(flux);
  ASSERT_EQ(lu->NombreChamps(), 4);
  EXPECT_EQ(lu->Champ(1).Nom(), "NB");
  EXPECT_EQ(lu->Champ(1).Decimales(), 2);
  EXPECT_EQ(lu->Champ(2).GetGenreChampDBase(), TInfoChampDBase::Date);
  EXPECT_EQ(lu->NombreEnregistrements(), 3u);
  std::vector<std::vector<std::string>> valeurs;
  while (lu->LireEnregistrement(flux)) {
    valeurs.emplace_back();
    for (int32_t i = 0; i < 4; ++i) valeurs.back().push_back(lu->Champ(i).LireValeur());
  }
  const std::vector<std::vector<std::string>> attendu = {
      {"é", "    3.50", "20240305", "T"}, {"abcde", "  -12.50", "", "F"}, {"", "********", "19991231", ""}};
  EXPECT_EQ(valeurs, attendu);
}

TEST(FichierDBase, LectureDOctetsIncorrects) {
  const std::string bon = OctetsDeReference;
  struct Cas {
    const char* Nom;
    std::string Octets;
  };
  std::string typeInconnu = bon, tailleEnregistrement = bon, tailleEntete = bon, sansTerminateur = bon, version = bon;
  typeInconnu[32 + 11] = 'X';
  tailleEnregistrement[10] = 24;
  tailleEntete[8] = static_cast<char>(0xFF);
  tailleEntete[9] = 0x7F;
  sansTerminateur[162 - 2] = 'Z';
  version[0] = 0x02;
  const Cas cas[] = {
      {"vide", ""},
      {"en-tête tronqué", bon.substr(0, 20)},
      {"descripteur tronqué", bon.substr(0, 50)},
      {"type inconnu", typeInconnu},
      {"taille d'enregistrement", tailleEnregistrement},
      {"taille d'en-tête", tailleEntete},
      {"sans terminateur", sansTerminateur},
      {"version", version},
  };
  for (const Cas& c : cas) {
    TMemoryStream flux(reinterpret_cast<const uint8_t*>(c.Octets.data()), static_cast<int64_t>(c.Octets.size()));
    TRef<TFichierDBase> lu = CreerRef<TFichierDBase>("lu.dbf");
    EXPECT_THROW(lu->LireEntete(flux), EDBError) << c.Nom;
  }
  // A record cut short.
  const std::string court = bon.substr(0, 162 + 23 + 10);
  TMemoryStream flux(reinterpret_cast<const uint8_t*>(court.data()), static_cast<int64_t>(court.size()));
  TRef<TFichierDBase> lu = CreerRef<TFichierDBase>("lu.dbf");
  lu->LireEntete(flux);
  EXPECT_TRUE(lu->LireEnregistrement(flux));
  EXPECT_THROW(lu->LireEnregistrement(flux), EDBError);
}

TEST(FichierDBase, UneEcritureRefuseeRemonte) {
  // A stream that accepts a few bytes only: the failure reaches the caller.
  class TFluxPlein : public TMemoryStream {
   public:
    TFluxPlein() { DesactiverAccesDirect(); }
    int64_t Write(const void* ATampon, int64_t ACount) override {
      return TMemoryStream::Write(ATampon, std::min<int64_t>(ACount, std::max<int64_t>(0, 100 - GetSize())));
    }
  } flux;
  TRef<TFichierDBase> fichier = CreerRef<TFichierDBase>("t.dbf");
  fichier->AjouterChampChaine("A", 50, {});
  fichier->EcrireEntete(flux);
  EXPECT_THROW(fichier->AjouterEnregistrement(flux), EWriteError);
  EXPECT_EQ(fichier->NombreEnregistrements(), 0u);
}

TEST(CollectionFluxImportExport, NomsSansEgardALaCasse) {
  TRef<TCollectionFluxImportExport> collection = CreerRef<TCollectionFluxImportExport>();
  TRef<IFluxImportExport> data = CreerExportDBase("data.dbf")->TerminerEcriture();
  TRef<IFluxImportExport> autre = CreerExportDBase("Élève.dbf")->TerminerEcriture();
  EXPECT_TRUE(collection->AjouterFlux(data.get()));
  EXPECT_FALSE(collection->AjouterFlux(CreerExportDBase("DATA.dbf")->TerminerEcriture().get()));
  EXPECT_TRUE(collection->AjouterFlux(autre.get()));
  // Only ASCII letters are folded.
  EXPECT_FALSE(collection->ContientFlux("éLÈVE.dbf"));
  EXPECT_TRUE(collection->ContientFlux("Élève.DBF"));
  EXPECT_EQ(collection->GetNombre(), 2);
  EXPECT_EQ(collection->GetFluxParNom("Data.DBF"), data);
  EXPECT_EQ(collection->GetFluxParNom("absent.dbf"), nullptr);
  EXPECT_EQ(collection->GetFluxParPosition(1), autre);
  EXPECT_EQ(collection->GetFluxParPosition(2), nullptr);
  EXPECT_EQ(collection->GetFluxParPosition(-1), nullptr);
  ASSERT_EQ(collection->GetEnumerateur().size(), 2u);
  EXPECT_EQ(collection->GetEnumerateur()[0], data);
}

TEST(CibleExportDBase, ColonnesEnChainesDansLeFluxDuDemandeur) {
  TMemoryStream flux;
  TExportLignes exp({"Nom de famille", "Ville"}, {{"Müller", "Lyon"}, {"Dupont-Durand", "Saint-Étienne"}});
  TCibleExportDBase cible(flux, nullptr);
  cible.SetTableLongueur({{"Nom de famille", {}, "Nom", 8}, {"Ville", {}, "Ville", 5}});
  TCorrespondanceExport corresp = exp.Correspondance("T");
  exp.LancerExport(cible, corresp, {}, nullptr);
  EXPECT_EQ(Octets(flux), Entete(2, 98, 14) + Descripteur("Nom de fam", 'C', 8) + Descripteur("Ville", 'C', 5) +
                              std::string("\x0D\x00", 2) + " M\x81ller  Lyon " + " Dupont-DSaint" + "\x1A");
  EXPECT_EQ(cible.GetGenreChampDBase(*exp.GetChamp(0)), TInfoChampDBase::Chaine);
}

TEST(CibleExportDBase, LargeursAbsentesOuTropGrandesRefusees) {
  TExportLignes exp({"a", "b"}, {{"x", "y"}});
  struct Cas {
    TListeViewImportExportChampsComplet Largeurs;
    bool DBase;
  };
  const Cas cas[] = {{{{"a", {}, "A", 5}}, false}, {{{"a", {}, "A", 5}, {"b", {}, "B", 300}}, true}};
  for (const Cas& c : cas) {
    TMemoryStream flux;
    TCibleExportDBase cible(flux, nullptr);
    cible.SetTableLongueur(c.Largeurs);
    TCorrespondanceExport corresp = exp.Correspondance("T");
    if (c.DBase)
      EXPECT_THROW(exp.LancerExport(cible, corresp, {}, nullptr), EDBError);
    else
      EXPECT_THROW(exp.LancerExport(cible, corresp, {}, nullptr), EExceptionImportExport);
    EXPECT_EQ(flux.GetSize(), 0);
  }
}

// Our files read by another dBASE reader.
TEST(FichierDBase, RelueParUnAutreLecteur) {
  TRef<IFluxImportExport> fichier = TableDeReference();
  const std::filesystem::path chemin =
      std::filesystem::temp_directory_path() / ("korvo_dbase_" + std::to_string(getpid()) + ".dbf");
  {
    std::ofstream sortie(chemin, std::ios::binary);
    const std::string octets = OctetsFlux(fichier->GetFlux());
    sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  }
  DBFHandle h = DBFOpen(chemin.c_str(), "rb");
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(DBFGetFieldCount(h), 4);
  EXPECT_EQ(DBFGetRecordCount(h), 3);
  struct Champ {
    std::string Nom;
    char Type;
    int Largeur, Decimales;
  };
  const Champ attendus[] = {{"NOM", 'C', 5, 0}, {"NB", 'N', 8, 2}, {"D", 'D', 8, 0}, {"L", 'L', 1, 0}};
  for (int i = 0; i < 4; ++i) {
    char nom[XBASE_FLDNAME_LEN_READ + 1] = {};
    int largeur = 0, decimales = 0;
    DBFGetFieldInfo(h, i, nom, &largeur, &decimales);
    EXPECT_EQ(nom, attendus[i].Nom);
    EXPECT_EQ(DBFGetNativeFieldType(h, i), attendus[i].Type);
    EXPECT_EQ(largeur, attendus[i].Largeur);
    EXPECT_EQ(decimales, attendus[i].Decimales);
  }
  EXPECT_STREQ(DBFReadStringAttribute(h, 0, 0), "\x82");
  EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 0, 1), 3.5);
  EXPECT_STREQ(DBFReadStringAttribute(h, 0, 2), "20240305");
  EXPECT_STREQ(DBFReadLogicalAttribute(h, 0, 3), "T");
  EXPECT_STREQ(DBFReadStringAttribute(h, 1, 0), "abcde");
  EXPECT_DOUBLE_EQ(DBFReadDoubleAttribute(h, 1, 1), -12.5);
  EXPECT_EQ(std::string(DBFReadStringAttribute(h, 1, 2)).find_first_not_of(' '), std::string::npos);
  EXPECT_STREQ(DBFReadLogicalAttribute(h, 1, 3), "F");
  EXPECT_STREQ(DBFReadStringAttribute(h, 2, 2), "19991231");
  DBFClose(h);
  std::filesystem::remove(chemin);
}

}  // namespace
}  // namespace korvo
