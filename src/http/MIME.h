// Media types: the constants the HTTP server writes itself and the table from file extension to 'type/subtype'
// (TTypesMIME), with the program's own table built once on first use (TTypesMIMECourants).
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

class TTypesMIME {
 public:
  class TSousTypeMIME {
   public:
    TSousTypeMIME(std::string_view aNom, std::initializer_list<std::string_view> aExtensions);
    // Appends the extension lower-cased.
    void AjouterExtension(std::string_view aExtension);
    // Case-insensitive equality with one of the extensions.
    bool ContientLExtension(std::string_view aExtension) const;
    const std::string& Nom() const { return FNom; }
    const std::vector<std::string>& Extensions() const { return FExtensions; }

   private:
    std::string FNom;
    std::vector<std::string> FExtensions;  // without the dot
  };

  class TTypeMIMEPrincipal {
   public:
    explicit TTypeMIMEPrincipal(std::string_view aNom) : FNom(aNom) {}
    TTypeMIMEPrincipal(std::string_view aNom, std::vector<std::unique_ptr<TSousTypeMIME>> aSousTypes);
    void AjouterSousType(std::unique_ptr<TSousTypeMIME> aSousType);
    // The first subtype, in order, that has the extension; nullptr and false when none.
    bool SousTypeDeLExtension(std::string_view aExtension, TSousTypeMIME*& aSousType) const;
    // The first subtype whose name is equal, case ignored.
    bool SousTypeDeNom(std::string_view aNom, TSousTypeMIME*& aSousType) const;
    const std::string& Nom() const { return FNom; }

   private:
    std::string FNom;
    std::vector<std::unique_ptr<TSousTypeMIME>> FSousTypes;
  };

  TTypesMIME() = default;
  explicit TTypesMIME(std::vector<std::unique_ptr<TTypeMIMEPrincipal>> aTypes);
  virtual ~TTypesMIME() = default;
  TTypesMIME(const TTypesMIME&) = delete;
  TTypesMIME& operator=(const TTypesMIME&) = delete;

  void AjouterTypeMIME(std::unique_ptr<TTypeMIMEPrincipal> aTypeMIME);
  // The first main type, in order, with a subtype that has the extension; both nullptr when none.
  bool GetTypeEtSousTypeMIMEPourLExtension(std::string_view aExtension, TTypeMIMEPrincipal*& aType,
                                           TSousTypeMIME*& aSousType) const;
  // Exact (case-sensitive) name.
  bool GetTypeMIMEDeNom(std::string_view aNom, TTypeMIMEPrincipal*& aType) const;
  // 'type/subtype' of the extension, C_ApplicationBinary when it is unknown.
  std::string StrMIMEPourLExtension(std::string_view aExtension) const;

  static std::string C_ApplicationMsWord() { return "application/msword"; }
  static std::string C_ApplicationOctetStream() { return "application/octet-stream"; }
  static std::string C_ApplicationPdf() { return "application/pdf"; }
  static std::string C_ApplicationMsExcel() { return "application/vnd.ms-excel"; }
  static std::string C_ApplicationMsPowerPoint() { return "application/vnd.ms-powerpoint"; }
  static std::string C_ApplicationCmpress() { return "application/x-compress"; }
  static std::string C_ApplicationCompressed() { return "application/x-compressed"; }
  static std::string C_ApplicationGTar() { return "application/x-gtar"; }
  static std::string C_ApplicationGZip() { return "application/x-gzip"; }
  static std::string C_ApplicationJavascript() { return "application/x-javascript"; }
  static std::string C_ApplicationShockwaveFlash() { return "application/x-shockwave-flash"; }
  static std::string C_ApplicationTar() { return "application/x-tar"; }
  static std::string C_ApplicationGadget() { return "application/x-windows-gadget"; }
  static std::string C_ApplicationZip() { return "application/zip"; }
  static std::string C_ApplicationJSON() { return "application/json"; }
  static std::string C_ApplicationVndWapWmlc() { return "application/vnd.wap.wmlc"; }
  static std::string C_ApplicationVndWapWmlscriptc() { return "application/vnd.wap.wmlscriptc"; }
  static std::string C_ApplicationBinary() { return "application/binary"; }
  static std::string C_AudioBasic() { return "audio/basic"; }
  static std::string C_AudioMid() { return "audio/mid"; }
  static std::string C_AudioMpeg() { return "audio/mpeg"; }
  static std::string C_AudioXAiff() { return "audio/x-aiff"; }
  static std::string C_AudioXMpegUrl() { return "audio/x-mpegurl"; }
  static std::string C_AudioXPnRealAudio() { return "audio/x-pn-realaudio"; }
  static std::string C_AudioXWav() { return "audio/x-wav"; }
  static std::string C_ImageBmp() { return "image/bmp"; }
  static std::string C_ImageGif() { return "image/gif"; }
  static std::string C_ImageJpeg() { return "image/jpeg"; }
  static std::string C_ImagePipeg() { return "image/pipeg"; }
  static std::string C_ImageTiff() { return "image/tiff"; }
  static std::string C_ImagePng() { return "image/png"; }
  static std::string C_ImageXIcon() { return "image/ico"; }
  static std::string C_TexteCss() { return "text/css"; }
  static std::string C_TexteHtml() { return "text/html"; }
  static std::string C_TextePlain() { return "text/plain"; }
  static std::string C_TexteVndWapWml() { return "text/vnd.wap.wml"; }
  static std::string C_TexteVndWapWmlscript() { return "text/vnd.wap.wmlscript"; }
  static std::string C_VideoMpeg() { return "video/mpeg"; }
  static std::string C_VideoQuickTime() { return "video/quicktime"; }
  static std::string C_VideoXMsVideo() { return "video/x-msvideo"; }
  static std::string C_VideoXSgiMovie() { return "video/x-sgi-movie"; }

 private:
  std::vector<std::unique_ptr<TTypeMIMEPrincipal>> FTypesMIME;
};

// The program's table. Main thread only: the shared instance is created unguarded at the first call and freed by
// LibererMemoire or at process end.
class TTypesMIMECourants : public TTypesMIME {
 public:
  TTypesMIMECourants();
  static std::string StrMIMEPourLExtension(std::string_view aExtension);
  static void LibererMemoire();
};

}  // namespace korvo
