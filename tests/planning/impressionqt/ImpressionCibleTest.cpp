// The report targets: PDF files (pages, sizes, texts, names per document, stream and file alike, protection, the
// save dialog cancelled, a write failure), the printer on a file printer (alert, range, turned pages, job titles,
// settings given back, papers), the mail target and the target list.
#include "planning/impressionqt/ImpressionCible.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "MecanismeEssai.h"
#include "MessagesSimplesEssai.h"
#include "platform/RemplacementFichier.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using essai::TImprimableEssai;
using essai::TSourceEssai;
using TPartie = TImprimableEssai::TPartie;

// The command's standard output (its errors dropped); its exit status in AStatut.
std::string Executer(const std::string& ACommande, int* AStatut = nullptr) {
  std::string sortie;
  FILE* f = popen((ACommande + " 2>/dev/null").c_str(), "r");
  if (f == nullptr) return sortie;
  char tampon[4096];
  size_t n;
  while ((n = fread(tampon, 1, sizeof tampon, f)) > 0) sortie.append(tampon, n);
  const int statut = pclose(f);
  if (AStatut != nullptr) *AStatut = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  return sortie;
}

// pdfinfo's lines with their runs of blanks made one.
std::string InfoPdf(const std::string& AArguments) {
  std::string info = Executer("pdfinfo " + AArguments), resultat;
  for (char c : info)
    if (!(c == ' ' && !resultat.empty() && resultat.back() == ' ')) resultat += c;
  return resultat;
}

std::string Guillemets(const std::string& AChemin) { return "'" + AChemin + "'"; }

int32_t NombrePages(const std::string& AChemin, const std::string& AMotDePasse = {}) {
  const std::string info =
      Executer("pdfinfo " + (AMotDePasse.empty() ? "" : "-upw " + AMotDePasse + " ") + Guillemets(AChemin));
  const auto p = info.find("Pages:");
  return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}

std::string Lire(const std::string& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TPartie Partie(int32_t ALargeur, int32_t AHauteur) {
  TPartie p;
  p.Taille = QSize(ALargeur, AHauteur);
  return p;
}

// A printable that paints a black marker of the given size at the origin of its block.
class TImprimableMarqueur : public TImprimableEssai {
 public:
  using TImprimableEssai::TImprimableEssai;
  bool ImprimerDansBloc(TBlocImpression& ABloc, bool APageVierge) override {
    TImprimableEssai::ImprimerDansBloc(ABloc, APageVierge);
    const TRectImp r = ABloc.Rect();
    ABloc.PeindreRect({r.Left, r.Top, r.Left + Marqueur.width(), r.Top + Marqueur.height()}, 0x000000);
    Rects.push_back({r.Left, r.Top, r.Left + Marqueur.width(), r.Top + Marqueur.height()});
    return true;
  }
  QSize Marqueur{600, 300};
  std::vector<TRectImp> Rects;
};

class EssaiRapport : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    FDossier = fs::path(testing::TempDir()) / ("cible_h158_" + std::to_string(getpid()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    FRapport = std::make_unique<TRapport>();
    FRapport->Options().Orientation = TPrinterOrientation::poPortrait;
    FRapport->Options().PoliceEntete.Nom = "Liberation Sans";
    FRapport->Options().PolicePied.Nom = "Liberation Sans";
    FRapport->Options().EnteteGauche = "Emploi du temps";
    FRapport->Options().NomDuJob = "Rapport essai";
    FRapport->Horloge = [] { return EncoderDateHeure(2025, 1, 6, 8, 30, 0, 0); };
  }
  void TearDown() override {
    FRapport.reset();
    EXPECT_EQ(ConvertisseurUnitesCourant, nullptr);
    fs::remove_all(FDossier);
    TPDFKorvo::SetTirageMotDePasse(nullptr);
  }
  // Two portrait pages ("Cellule 1", "Cellule 2"), then a landscape one ("Paysage 1").
  void TroisPages() {
    auto* portrait = new TImprimableEssai(*FRapport, "Cellule");
    portrait->Parties = {Partie(3000, 4000), Partie(3000, 4000)};
    portrait->Parties[1].Options |= OptionBloc(TypeOptionBlocImp::impBlocSautDePage);
    auto* paysage = new TImprimableMarqueur(*FRapport, "Paysage");
    paysage->Parties = {Partie(3000, 2000)};
    paysage->Orientation = TPrinterOrientation::poLandscape;
    FPaysage = paysage;
  }
  // One page per source, named after it.
  void UnePageParSource(const std::vector<std::string>& ANoms) {
    auto* p = new TImprimableEssai(*FRapport, "Salle");
    p->Parties = {Partie(3000, 2000)};
    for (const std::string& nom : ANoms) FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>(nom, true));
  }
  void Pages(int32_t ANombre) {
    auto* p = new TImprimableEssai(*FRapport, "Page");
    for (int32_t i = 0; i < ANombre; ++i) {
      TPartie partie = Partie(1000, 500);
      if (i > 0) partie.Options |= OptionBloc(TypeOptionBlocImp::impBlocSautDePage);
      p->Parties.push_back(partie);
    }
  }

  fs::path FDossier;
  std::unique_ptr<TRapport> FRapport;
  TImprimableMarqueur* FPaysage = nullptr;
};

// ---- PDF ----

class CiblePDF : public EssaiRapport {
 protected:
  void SetUp() override {
    EssaiRapport::SetUp();
    FCible = std::make_unique<TCibleRapportPDF>(*FRapport);
    FRapport->SetCibleRapport(FCible.get(), TypeCibleRapport::impCiblePDF);
    Options().ConfirmationRepertoire = false;
    Options().Repertoire = FDossier.string();
    // Without protection unless a test asks for it.
    Options().PDFModifiable = true;
  }
  void TearDown() override {
    FCible.reset();
    EssaiRapport::TearDown();
  }
  TOptionsCiblePDF& Options() { return FCible->OptionsPDF(); }
  std::string Fichier(const std::string& ANom) const { return (FDossier / ANom).string(); }

  std::unique_ptr<TCibleRapportPDF> FCible;
};

TEST_F(CiblePDF, TroisPagesDontUnePaysage) {
  TroisPages();
  ASSERT_TRUE(FCible->Lancer());
  const std::string pdf = Fichier("Rapport_essai.pdf");
  ASSERT_TRUE(fs::exists(pdf));
  int statut = -1;
  Executer("qpdf --check " + Guillemets(pdf), &statut);
  EXPECT_EQ(statut, 0);
  const std::string info = InfoPdf("-f 1 -l 3 " + Guillemets(pdf));
  EXPECT_NE(info.find("Pages: 3"), std::string::npos) << info;
  EXPECT_NE(info.find("Producer: Korvo"), std::string::npos) << info;
  EXPECT_NE(info.find("Author: Korvo"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 1 size: 595 x 842"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 2 size: 595 x 842"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 3 size: 842 x 595"), std::string::npos) << info;
  EXPECT_NE(info.find("Encrypted: no"), std::string::npos);
  const std::string texte = Executer("pdftotext -layout " + Guillemets(pdf) + " -");
  for (const char* attendu : {"Emploi du temps", "06/01/2025 08:30", "Cellule 1", "Cellule 2", "Paysage 1"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // The pages are released, nothing left behind the file.
  EXPECT_EQ(FRapport->NumeroDernierePage(), 0);
  EXPECT_EQ(FCible->PDF(), nullptr);
  const std::string prefixe = (FDossier / "page").string();
  Executer("pdftoppm -r 60 -f 1 -l 1 -png " + Guillemets(pdf) + " " + Guillemets(prefixe));
  QImage page;
  for (const auto& e : fs::directory_iterator(FDossier))
    if (e.path().filename().string().rfind("page", 0) == 0) page.load(QString::fromStdString(e.path().string()));
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.width(), 496);
  essai::EnregistrerCapture(page, "cible_pdf_page1");
}

TEST_F(CiblePDF, UnFichierParDocument) {
  UnePageParSource({"Salle A", "Salle B"});
  Options().UnDocumentParRessource = true;
  ASSERT_TRUE(FCible->Lancer());
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(FDossier)) noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"Rapport_essai_Salle_A.pdf", "Rapport_essai_Salle_B.pdf"}));
  for (const std::string& nom : noms) EXPECT_EQ(NombrePages(Fichier(nom)), 1) << nom;
  EXPECT_NE(Executer("pdftotext " + Guillemets(Fichier(noms[1])) + " -").find("Salle 1"), std::string::npos);
}

TEST_F(CiblePDF, FluxEtFichierMemesPages) {
  TroisPages();
  FRapport->LancerApercu();
  FCible->InitPDF(true);
  TMemoryStream flux;
  ASSERT_TRUE(FCible->GenererUnDocumentPDF(FCible->ListeDocuments().DocumentUnique(), &flux));
  FCible->FichierPDF = Fichier("fichier");
  ASSERT_TRUE(FCible->GenererUnDocumentPDF(FCible->ListeDocuments().DocumentUnique(), nullptr));
  FCible->LibererPDF();
  FRapport->LibererApercu();
  {
    std::ofstream f(Fichier("flux.pdf"), std::ios::binary);
    f.write(reinterpret_cast<const char*>(flux.Memory()), flux.GetSize());
  }
  EXPECT_EQ(NombrePages(Fichier("flux.pdf")), 3);
  const auto tailles = [](const std::string& AInfo) {
    std::string t;
    std::istringstream lignes(AInfo);
    for (std::string l; std::getline(lignes, l);)
      if (l.find(" size: ") != std::string::npos) t += l + "\n";
    return t;
  };
  EXPECT_EQ(tailles(InfoPdf("-f 1 -l 3 " + Guillemets(Fichier("flux.pdf")))),
            tailles(InfoPdf("-f 1 -l 3 " + Guillemets(Fichier("fichier.pdf")))));
  EXPECT_EQ(Executer("pdftotext " + Guillemets(Fichier("flux.pdf")) + " -"),
            Executer("pdftotext " + Guillemets(Fichier("fichier.pdf")) + " -"));
}

// Protection asked → what qpdf reads back: (modifiable, printable, password asked) → encrypted, printing allowed.
TEST_F(CiblePDF, TableDeProtection) {
  struct TCas {
    bool Modifiable, Imprimable, ProtegeParMdp;
    bool Chiffre, ImpressionPermise;
  };
  const TCas cas[] = {
      {true, true, false, false, true},    // no protection asked
      {true, true, true, true, true},      // a password is applied even on a changeable document
      {false, true, false, true, true},    // encrypted, empty user password, printing allowed
      {false, false, false, true, false},  // printing refused
      {false, false, true, true, false},
  };
  int32_t numero = 0;
  std::vector<std::string> proprietaires;
  TPDFKorvo::SetTirageMotDePasse([&proprietaires] {
    proprietaires.push_back("PROPRIO" + std::to_string(100 + proprietaires.size()));
    return proprietaires.back();
  });
  for (const TCas& c : cas) {
    SCOPED_TRACE(numero);
    FRapport = std::make_unique<TRapport>();
    FCible = std::make_unique<TCibleRapportPDF>(*FRapport);
    FRapport->SetCibleRapport(FCible.get(), TypeCibleRapport::impCiblePDF);
    FRapport->Options().NomDuJob = "Protection " + std::to_string(++numero);
    Options().ConfirmationRepertoire = false;
    Options().Repertoire = FDossier.string();
    Options().PDFModifiable = c.Modifiable;
    Options().PDFImprimable = c.Imprimable;
    Options().PDFProtegeParMdp = c.ProtegeParMdp;
    Options().PDFMotDePasse = "motSecret7";
    UnePageParSource({"A", "B"});
    Options().UnDocumentParRessource = true;
    ASSERT_TRUE(FCible->Lancer());
    for (const char* doc : {"A", "B"}) {
      const std::string pdf = Fichier("Protection_" + std::to_string(numero) + "_" + doc + ".pdf");
      EXPECT_EQ(Lire(pdf).find("motSecret7"), std::string::npos);
      const std::string sans = Executer("qpdf --show-encryption " + Guillemets(pdf));
      if (!c.Chiffre) {
        EXPECT_NE(sans.find("File is not encrypted"), std::string::npos) << sans;
        continue;
      }
      const std::string utilisateur = c.ProtegeParMdp ? "motSecret7" : "";
      if (c.ProtegeParMdp) EXPECT_EQ(NombrePages(pdf), -1) << "opened without the password";
      const std::string avec = Executer("qpdf --show-encryption --password=" + utilisateur + " " + Guillemets(pdf));
      EXPECT_NE(avec.find("R = 6"), std::string::npos) << avec;
      EXPECT_NE(avec.find("User password = " + utilisateur + "\n"), std::string::npos) << avec;
      EXPECT_NE(
          avec.find(c.ImpressionPermise ? "print high resolution: allowed" : "print high resolution: not allowed"),
          std::string::npos)
          << avec;
      EXPECT_NE(avec.find("modify other: not allowed"), std::string::npos) << avec;
      EXPECT_NE(avec.find("extract for any purpose: not allowed"), std::string::npos) << avec;
      EXPECT_EQ(NombrePages(pdf, utilisateur.empty() ? "''" : utilisateur), 1);
      // The owner password drawn for this document opens it as owner; the other document's does not.
      ASSERT_GE(proprietaires.size(), 1u);
      const std::string dernier = proprietaires.back();
      const std::string avant = proprietaires.size() >= 2 ? proprietaires[proprietaires.size() - 2] : "";
      const std::string mien = std::string(doc) == "A" ? avant : dernier;
      const std::string autre = std::string(doc) == "A" ? dernier : avant;
      EXPECT_NE(Executer("qpdf --show-encryption --password=" + mien + " " + Guillemets(pdf))
                    .find("Supplied password is owner password"),
                std::string::npos);
      EXPECT_EQ(Executer("qpdf --show-encryption --password=" + autre + " " + Guillemets(pdf))
                    .find("Supplied password is owner password"),
                std::string::npos);
    }
  }
  // The default draw: ten upper-case letters or digits, new each time, never written.
  TPDFKorvo::SetTirageMotDePasse(nullptr);
  EXPECT_EQ(proprietaires.size(), 8u);
}

TEST_F(CiblePDF, DialogueAnnuleNeRienEcrire) {
  TroisPages();
  Options().ConfirmationRepertoire = true;
  bool vu = false;
  QTimer minuterie;
  minuterie.setInterval(20);
  QObject::connect(&minuterie, &QTimer::timeout, [&vu] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      vu = true;
      d->reject();
    }
  });
  minuterie.start();
  EXPECT_FALSE(FCible->Lancer());
  minuterie.stop();
  EXPECT_TRUE(vu);
  EXPECT_TRUE(fs::is_empty(FDossier));
  EXPECT_EQ(FRapport->NumeroDernierePage(), 0);
}

bool Interrompre(const fs::path& ATemporaire) {
  fs::remove(ATemporaire);
  return true;
}

TEST_F(CiblePDF, EchecEcritureGardeLAncienFichier) {
  TroisPages();
  {
    std::ofstream f(Fichier("Rapport_essai.pdf"), std::ios::binary);
    f << "ancien";
  }
  tests::TPileMessagesEssai pile;
  plateforme::DefinirInterruptionRemplacement(Interrompre);
  const bool resultat = FCible->Lancer();
  plateforme::DefinirInterruptionRemplacement(nullptr);
  EXPECT_FALSE(resultat);
  EXPECT_EQ(Lire(Fichier("Rapport_essai.pdf")), "ancien");
  ASSERT_EQ(pile.Messages->Titres.size(), 1u);
  EXPECT_EQ(pile.Messages->Titres[0], "Création de \"Rapport_essai.pdf\" impossible !");
  EXPECT_EQ(pile.Messages->Messages[0], "Vérifiez qu'il n'est pas déjà ouvert par un autre programme.");
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(FDossier)) ++n;
  EXPECT_EQ(n, 1u);
}

// ---- Printer ----

// A file printer: no print server needed. The jobs' titles are kept; the papers are given.
class TCibleImprimanteEssai : public TCibleRapportImprimante {
 public:
  using TCibleRapportImprimante::TCibleRapportImprimante;
  bool ImprimerDocument(const TDocument& ADocument, int32_t APremiere, int32_t ADerniere) override {
    Titres.push_back(Imprimante().docName().toStdString());
    return TCibleRapportImprimante::ImprimerDocument(ADocument, APremiere, ADerniere);
  }
  std::vector<QPageSize> FormatsImprimante() const override { return Formats; }
  std::vector<std::string> Titres;
  std::vector<QPageSize> Formats;
};

class CibleImprimante : public EssaiRapport {
 protected:
  void SetUp() override {
    EssaiRapport::SetUp();
    FImprimante = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    FImprimante->setOutputFormat(QPrinter::PdfFormat);
    FImprimante->setOutputFileName(QString::fromStdString(Sortie()));
    FImprimante->setResolution(150);
    FImprimante->setPageSize(QPageSize(QPageSize::A4));
    FImprimante->setFullPage(true);
    FCible = std::make_unique<TCibleImprimanteEssai>(*FRapport, FImprimante.get());
    FRapport->SetCibleRapport(FCible.get(), TypeCibleRapport::impCibleImprimante);
    FCible->OptionsImprimante().Qualite = 150;
  }
  void TearDown() override {
    FCible.reset();
    EssaiRapport::TearDown();
  }
  std::string Sortie() const { return (FDossier / "imprimante.pdf").string(); }

  std::unique_ptr<QPrinter> FImprimante;
  std::unique_ptr<TCibleImprimanteEssai> FCible;
};

TEST_F(CibleImprimante, AlerteAuDelaDeLaLimite) {
  struct TCas {
    int32_t Pages;
    bool Alerte;
    int32_t Limite;
    int32_t Reponse;
    bool Demande, Interrompu;
  };
  const TCas cas[] = {
      {25, true, 20, mrNo, true, true},    {25, true, 20, mrYes, true, false}, {20, true, 20, mrNo, false, false},
      {25, false, 20, mrNo, false, false}, {25, true, 0, mrNo, false, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Pages) + " " + std::to_string(c.Limite));
    FCible.reset();
    FRapport = std::make_unique<TRapport>();
    FRapport->Options().Orientation = TPrinterOrientation::poPortrait;
    FCible = std::make_unique<TCibleImprimanteEssai>(*FRapport, FImprimante.get());
    FRapport->SetCibleRapport(FCible.get(), TypeCibleRapport::impCibleImprimante);
    FCible->Options().DeclencherAlerteCible = c.Alerte;
    FCible->Options().LimiteAlerteCible = c.Limite;
    Pages(c.Pages);
    tests::TPileMessagesEssai pile;
    pile.Messages->Reponses = {c.Reponse};
    fs::remove(Sortie());
    if (c.Interrompu) {
      EXPECT_THROW(FCible->Lancer(), EExceptionImpressionInterruption);
      EXPECT_FALSE(fs::exists(Sortie()));
    } else {
      EXPECT_TRUE(FCible->Lancer());
      EXPECT_EQ(NombrePages(Sortie()), c.Pages);
    }
    EXPECT_EQ(FRapport->NumeroDernierePage(), 0);
    ASSERT_EQ(pile.Messages->Messages.size(), c.Demande ? 1u : 0u);
    if (c.Demande) {
      EXPECT_EQ(pile.Messages->Messages[0],
                "Vous avez lancé une impression de 25 pages. Confirmez-vous cette impression ?");
      EXPECT_EQ(pile.Messages->Titres[0], "Attention !");
    }
  }
}

TEST_F(CibleImprimante, IntervalleSansFeuilleBlanche) {
  Pages(4);
  FRapport->LancerApercu();
  FRapport->SetRangePage(2, 3);
  EXPECT_TRUE(FCible->Lancer());
  EXPECT_EQ(NombrePages(Sortie()), 2);
  const std::string texte = Executer("pdftotext " + Guillemets(Sortie()) + " -");
  EXPECT_EQ(texte.find("Page 1"), std::string::npos);
  EXPECT_NE(texte.find("Page 2"), std::string::npos);
  EXPECT_NE(texte.find("Page 3"), std::string::npos);
  EXPECT_EQ(texte.find("Page 4"), std::string::npos);
}

TEST_F(CibleImprimante, PagePaysageTournee) {
  TroisPages();
  EXPECT_TRUE(FCible->Lancer());
  ASSERT_EQ(NombrePages(Sortie()), 3);
  // The sheets stay portrait.
  const std::string info = InfoPdf("-f 1 -l 3 " + Guillemets(Sortie()));
  EXPECT_NE(info.find("Page 3 size: 595"), std::string::npos) << info;
  const std::string prefixe = (FDossier / "tournee").string();
  Executer("pdftoppm -r 150 -f 3 -l 3 -png " + Guillemets(Sortie()) + " " + Guillemets(prefixe));
  QImage page;
  for (const auto& e : fs::directory_iterator(FDossier))
    if (e.path().filename().string().rfind("tournee", 0) == 0) page.load(QString::fromStdString(e.path().string()));
  ASSERT_FALSE(page.isNull());
  ASSERT_EQ(page.width(), 1240);
  essai::EnregistrerCapture(page, "cible_imprimante_paysage");
  ASSERT_EQ(FPaysage->Rects.size(), 1u);
  // The marker at (x, y) of the landscape page is at (y, H − x) of the portrait sheet: its lower-left corner.
  const TRectImp m = FPaysage->Rects[0];
  const int32_t h = page.height();
  const QPoint tourne((m.Top + m.Bottom) / 2, h - (m.Left + m.Right) / 2);
  EXPECT_LT(qGray(page.pixel(tourne)), 60) << tourne.x() << "," << tourne.y();
  // Not where an unturned page would have put it.
  EXPECT_GT(qGray(page.pixel((m.Left + m.Right) / 2, (m.Top + m.Bottom) / 2)), 200);
}

TEST_F(CibleImprimante, RotationDeLaPageEntiere) {
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter peintre(&image);
  FCible->AppliquerRotation(peintre, -90);
  const QTransform t = peintre.transform();
  const int32_t h = FCible->GetTaillePage().height();
  EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(0, h));
  EXPECT_EQ(t.map(QPointF(h, 0)), QPointF(0, 0));
  EXPECT_EQ(t.map(QPointF(0, 100)), QPointF(100, h));
  FCible->AppliquerRotation(peintre, 0);
  EXPECT_TRUE(peintre.transform().isIdentity());
}

TEST_F(CibleImprimante, TravauxParDocumentTitresParNomAscii) {
  UnePageParSource({"Salle A", "Bâtiment B"});
  FCible->Options().UnDocumentParRessource = true;
  FRapport->Options().NomDuJob = "  ";
  EXPECT_TRUE(FCible->Lancer());
  EXPECT_EQ(FCible->Titres, (std::vector<std::string>{"Salle_A", "Batiment_B"}));
  FRapport->Options().NomDuJob = "Salles";
  FCible->Titres.clear();
  EXPECT_TRUE(FCible->Lancer());
  EXPECT_EQ(FCible->Titres, (std::vector<std::string>{"Salles_Salle_A", "Salles_Batiment_B"}));
}

TEST_F(CibleImprimante, ReglagesRendusApresLeRapport) {
  FImprimante->setCopyCount(1);
  FImprimante->setPageOrientation(QPageLayout::Portrait);
  FImprimante->setColorMode(QPrinter::Color);
  TOptionsCibleImprimante& options = FCible->OptionsImprimante();
  options.NbCopies = 3;
  options.NoirEtBlanc = true;
  options.FormatPapier = 8;  // A3
  FRapport->Options().Orientation = TPrinterOrientation::poLandscape;
  Pages(1);
  FRapport->LancerApercu();
  EXPECT_EQ(FImprimante->copyCount(), 3);
  EXPECT_EQ(FImprimante->colorMode(), QPrinter::GrayScale);
  EXPECT_EQ(FImprimante->pageLayout().pageSize().id(), QPageSize::A3);
  EXPECT_EQ(FImprimante->pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_NEAR(FRapport->TaillePapier().width(), 4200, 2);
  EXPECT_NEAR(FRapport->TaillePapier().height(), 2970, 2);
  EXPECT_TRUE(FCible->Lancer());
  EXPECT_EQ(FImprimante->copyCount(), 1);
  EXPECT_EQ(FImprimante->colorMode(), QPrinter::Color);
  EXPECT_EQ(FImprimante->pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(FImprimante->pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(CibleImprimante, FormatsPapier) {
  EXPECT_EQ(CodePapier(QPageSize::A4), 9);
  EXPECT_EQ(TaillePapierDeCode(9), QPageSize::A4);
  EXPECT_EQ(TaillePapierDeCode(CodePapier(QPageSize::A2)), QPageSize::A2);
  EXPECT_EQ(TaillePapierDeCode(0), std::nullopt);
  struct TCas {
    std::vector<QPageSize::PageSizeId> Formats;
    QPageSize::PageSizeId Courant;
    int16_t Attendu;
  };
  const TCas cas[] = {
      {{QPageSize::Letter, QPageSize::A4, QPageSize::A3}, QPageSize::A3, 8},  // first of the sorted list, kept
      {{QPageSize::Letter, QPageSize::A4, QPageSize::A3}, QPageSize::A5, 9},  // not there: A4
      {{QPageSize::Letter, QPageSize::Legal}, QPageSize::A5, 5},              // no A4: the first sorted
  };
  for (const TCas& c : cas) {
    FCible->Formats.clear();
    for (auto f : c.Formats) FCible->Formats.emplace_back(f);
    FImprimante->setPageSize(QPageSize(c.Courant));
    bool modifiee = false;
    FCible->LireConfigurationCible(modifiee);
    const auto& liste = FCible->OptionsImprimante().FormatPapierDisponible;
    ASSERT_EQ(liste.size(), c.Formats.size());
    EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end()));
    EXPECT_EQ(FCible->OptionsImprimante().FormatPapier, c.Attendu);
  }
  // A printer that gives no paper keeps the list.
  FCible->Formats.clear();
  bool modifiee = false;
  FCible->LireConfigurationCible(modifiee);
  EXPECT_EQ(FCible->OptionsImprimante().FormatPapierDisponible.size(), 2u);
}

// ---- Mail ----

class TEnvoiEssai : public TObjetInterfacable, public virtual IEnvoiCourrierImpression {
  KORVO_CLASSE(TEnvoiEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IEnvoiCourrierImpression)
 public:
  TEnvoiEssai() : TObjetInterfacable(true) {}
  TRef<IResultat> EnvoyerCourrier(const std::vector<std::string>& ADestinataires, const std::string& AObjet,
                                  const std::string&, const std::vector<TypePieceJointeImpression>& APieces) override {
    Destinataires.push_back(ADestinataires);
    Objets.push_back(AObjet);
    Pieces.push_back(APieces);
    return CreerRef<TResultat>();
  }
  std::vector<std::vector<std::string>> Destinataires;
  std::vector<std::string> Objets;
  std::vector<std::vector<TypePieceJointeImpression>> Pieces;
};

TEST_F(EssaiRapport, MailDeuxDocumentsDeuxPiecesJointes) {
  auto envoi = CreerRef<TEnvoiEssai>();
  TCibleRapportMail cible(*FRapport, envoi);
  FRapport->SetCibleRapport(&cible, TypeCibleRapport::impCibleMail);
  cible.Options().UnDocumentParRessource = true;
  cible.OptionsPDF().PDFModifiable = true;
  cible.Destinataires = {"a@ecole.fr", "b@ecole.fr"};
  cible.Objet = "Emplois du temps";
  UnePageParSource({"Salle A", "Salle B"});
  EXPECT_TRUE(cible.Lancer());
  ASSERT_EQ(envoi->Destinataires.size(), 1u);
  EXPECT_EQ(envoi->Destinataires[0], cible.Destinataires);
  EXPECT_EQ(envoi->Objets[0], "Emplois du temps");
  const auto& pieces = envoi->Pieces[0];
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].Nom, "Salle_A.pdf");
  EXPECT_EQ(pieces[1].Nom, "Salle_B.pdf");
  // Nothing written to a file.
  EXPECT_TRUE(fs::is_empty(FDossier));
  for (const auto& p : pieces) {
    EXPECT_EQ(p.Octets.rfind("%PDF", 0), 0u);
    const std::string chemin = (FDossier / p.Nom).string();
    std::ofstream(chemin, std::ios::binary) << p.Octets;
    EXPECT_EQ(NombrePages(chemin), 1);
  }
  FRapport->SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune);
}

// ---- Target list ----

TEST_F(EssaiRapport, ListeDesCibles) {
  EXPECT_EQ(TListeCibleRapport::NomOptionsCible(TypeCibleRapport::impCibleImprimante), "OptionsCibleImprimante");
  EXPECT_EQ(TListeCibleRapport::NomOptionsCible(TypeCibleRapport::impCibleMail), "OptionsCibleMailImprimante");
  EXPECT_EQ(TListeCibleRapport::NomOptionsCible(TypeCibleRapport::impCiblePDF), "OptionsCiblePDF");
  EXPECT_EQ(TListeCibleRapport::NomOptionsCible(TypeCibleRapport::impCibleICAL), "OptionsCibleICAL");
  EXPECT_EQ(TListeCibleRapport::NomOptionsCible(TypeCibleRapport::impCiblePublication), "OptionsCiblePublication");
  EXPECT_EQ(TListeCibleRapport::NomOptionsCible(TypeCibleRapport::impCibleAucune), "");
  TListeCibleRapport liste;
  liste.AjouterCible(std::make_unique<TCibleRapportPDF>(*FRapport), TypeCibleRapport::impCiblePDF);
  liste.AjouterCible(std::make_unique<TCibleRapportPDF>(*FRapport), TypeCibleRapport::impCibleAucune);
  EXPECT_EQ(liste.GetCibleRapport(TypeCibleRapport::impCibleAucune), nullptr);
  EXPECT_EQ(liste.GetCibleRapport(TypeCibleRapport::impCibleImprimante), nullptr);
  auto& pdf = dynamic_cast<TCibleRapportPDF&>(*liste.GetCibleRapport(TypeCibleRapport::impCiblePDF));
  pdf.OptionsPDF().OuvertureDossier = true;
  pdf.Options().UnDocumentParRessource = true;
  TProprietes arbre;
  liste.EcrireOptions(arbre);
  EXPECT_EQ(arbre.NbProprietes(), 1);
  // Replaced: a new target, read back from the tree.
  liste.AjouterCible(std::make_unique<TCibleRapportPDF>(*FRapport), TypeCibleRapport::impCiblePDF);
  auto& relu = dynamic_cast<TCibleRapportPDF&>(*liste.GetCibleRapport(TypeCibleRapport::impCiblePDF));
  EXPECT_FALSE(relu.OptionsPDF().OuvertureDossier);
  liste.LireOptions(arbre);
  EXPECT_TRUE(relu.OptionsPDF().OuvertureDossier);
  EXPECT_TRUE(relu.Options().UnDocumentParRessource);
  liste.Vider();
  EXPECT_EQ(liste.GetCibleRapport(TypeCibleRapport::impCiblePDF), nullptr);
}

TEST_F(EssaiRapport, CibleEcranTaillesEtLancement) {
  SetListeurImprimantes([] { return std::vector<std::string>{}; });
  TCibleRapportEcran ecran(*FRapport);
  SetListeurImprimantes(nullptr);
  EXPECT_FALSE(ecran.PrinterDisponible());
  FRapport->SetCibleRapport(&ecran, TypeCibleRapport::impCibleAucune);
  const TTailleResolution pixels = ecran.OptionsImage().RenduImage.TailleDocumentPixel();
  EXPECT_EQ(ecran.GetTaillePhysique(), QSize(pixels.cx, pixels.cy));
  // A free size is not turned; a paper size is.
  FRapport->Options().Orientation = TPrinterOrientation::poLandscape;
  EXPECT_EQ(ecran.GetTaillePage(), QSize(pixels.cx, pixels.cy));
  ecran.OptionsImage().RenduImage.FormatDocument = TypeFormatDocument::impA4;
  const TTailleResolution a4 = ecran.OptionsImage().RenduImage.TailleDocumentPixel();
  EXPECT_EQ(ecran.GetTaillePage(), QSize(a4.cy, a4.cx));
  EXPECT_FALSE(ecran.Lancer());
  FRapport->SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune);
}

}  // namespace
}  // namespace korvo
