// The PDF exporter of the report targets: pages (recordings) drawn on a QPdfWriter in memory, then the
// document rewritten by libqpdf with producer and author "Korvo" and, unless asked without protection, AES-256
// encryption with the user password given and an owner password drawn anew for each document (never shown, never
// kept). A file is written beside its target and renamed over it, so a failure leaves the previous file whole.
// Main thread only.
#pragma once

#include <QtCore/QBuffer>
#include <QtCore/QSizeF>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <functional>
#include <memory>
#include <string>

#include "planning/impressionqt/EnregistrementPage.h"

namespace korvo {

class TStream;

// Plays a page recording at the painter's origin in its coordinates.
void JouerEnregistrement(QPainter& APeintre, const TEnregistrementPage& APage);

class TPDFKorvo {
 public:
  static constexpr int32_t kLongueurMotDePasseProprietaire = 10;

  TPDFKorvo();
  // The passwords wiped.
  ~TPDFKorvo();
  TPDFKorvo(const TPDFKorvo&) = delete;
  TPDFKorvo& operator=(const TPDFKorvo&) = delete;

  // To a file (true) or to the stream given by SetFluxSortie (false: the file name is cleared).
  void SetSortieFichier(bool ASortieFichier);
  bool SortieFichier() const { return FSortieFichier; }
  // Not owned; the file name is cleared.
  void SetFluxSortie(TStream* AFlux);
  void SetUserPassword(std::string AMotDePasse);

  // The path of the file; its name part is made a file name (ConvertirEnNomFichier) by DebuterDocument.
  std::string Filename;
  bool ImpressionAutorisee = true;
  bool SansProtection = false;

  // Raises EExceptionImpression when a document is already begun or when the output is not set.
  void DebuterDocument();
  // A page of ATailleMm millimetres, the recording played at AResolution dots per inch.
  void AjouterPage(const TEnregistrementPage& APage, QSizeF ATailleMm, int32_t AResolution);
  // Rewrites and outputs the document; raises EExceptionImpression when it cannot be written (the previous file
  // whole).
  void TerminerDocument();
  bool DocumentEnCours() const { return FPeintre != nullptr; }

  // The draw of the owner password: 10 characters, upper-case letters and digits, from the kernel's random source.
  // Replaceable by the tests; nil puts the draw back.
  using TTirageMotDePasse = std::function<std::string()>;
  static void SetTirageMotDePasse(TTirageMotDePasse ATirage);

 private:
  void Abandonner();

  bool FSortieFichier = true;
  TStream* FFlux = nullptr;
  std::string FUserPassword;
  QBuffer FTampon;
  std::unique_ptr<QPdfWriter> FEcrivain;
  std::unique_ptr<QPainter> FPeintre;
  int32_t FNombrePages = 0;
};

}  // namespace korvo
