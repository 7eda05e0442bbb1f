#include "ui/help_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "translation/translate.h"

namespace kolom {

QString guideHtml() {
    // One message per section, so that a translation follows the sections.
    const std::array sections = {
        kolom::tr(
            "<h2>Panduan singkat kolom</h2>"
            "<p>kolom menghitung diagram interaksi gaya aksial dan momen lentur (P–M) untuk satu "
            "kolom komposit: penampang beton persegi atau lingkaran dengan tulangan memanjang "
            "dan profil baja H di dalamnya. Isi kotak-kotak di kanan, pilih bentuk, profil, "
            "mutu dan sumbu, lalu tekan tombol di kanan bawah.</p>"),
        kolom::tr(
            "<h3>Kotak dan bingkai</h3><ul>"
            "<li><b>Bentuk Penampang Kolom</b>: Persegi (bujur sangkar) atau Lingkaran.</li>"
            "<li><b>Dimensi dan Tulangan</b>: h – sisi atau diameter kolom (mm); d1 – jarak "
            "tepi beton ke pusat tulangan (mm); Jumlah Tul. – banyak batang tulangan (untuk "
            "persegi kelipatan 4); Dia. Tul. – diameter batang (mm).</li>"
            "<li><b>Faktor Reduksi (kolom-balok)</b>: faktor φ untuk tekan (kiri) dan untuk "
            "lentur (kanan), misalnya 0.65 dan 0.8.</li>"
            "<li><b>Material</b>: fy – tegangan leleh tulangan (MPa); fc – kuat tekan beton "
            "(MPa).</li>"
            "<li><b>Titik tambahan</b>: banyak titik kurva tambahan di tiap daerah, 0 sampai "
            "22.</li>"
            "<li><b>Plot Beban Luar (Pu - Mu)</b>: satu titik beban, Pu (kN, tekan positif) dan "
            "Mu (kN-m), yang digambar pada diagram.</li>"
            "<li><b>Tulangan Baja Profil</b>: profil H (daftar atas) dan mutu bajanya (daftar "
            "bawah); ukurannya tampil di sebelahnya (mm).</li>"
            "<li><b>Aksi Sentavir</b>: lentur terhadap sumbu kuat atau sumbu lemah profil.</li>"
            "</ul><p>Angka ditulis dengan titik desimal, misalnya 0.65; kotak tanpa titik juga "
            "menerima koma desimal, misalnya 0,65. Kotak yang teksnya tidak terbaca utuh diberi "
            "bingkai merah, dan keterangannya menyebut nilai yang dihitung.</p>"),
        kolom::tr(
            "<h3>Tombol dan hasil</h3>"
            "<p>Tombol menampilkan <b>O K</b> bila hasil sesuai dengan masukan dan <b>Tekan "
            "untuk hitung ulang !!</b> bila ada masukan yang berubah sejak perhitungan "
            "terakhir. Menekannya memeriksa selimut, ukuran dan jumlah tulangan (menawarkan "
            "nilai yang lebih baik), lalu menghitung. Daftar pemeriksaan di bawah form "
            "menampilkan, tanpa bertanya, peringatan untuk masukan yang tampil (ukuran profil, "
            "selimut, ukuran kolom, jumlah dan rasio tulangan) dan diperbarui pada setiap "
            "perubahan. Tabel di kanan memuat titik kurva nominal "
            "Pn (kN) dan Mn (kN-m); diagram di kiri memuat kurva nominal, kurva rencana dan "
            "titik beban; gambar kecil di sudutnya adalah penampang.</p>"),
        kolom::tr(
            "<h3>Menu</h3><ul>"
            "<li><b>Berkas</b>: Buka rancangan (Ctrl+O) membaca default.txt sebuah folder atau "
            "berkas data lain berformat sama; jendela lalu bekerja di folder itu. Simpan "
            "rancangan sebagai (Ctrl+Shift+S) menghitung dan menulis rancangan ke folder atau "
            "berkas baru dan melanjutkan di sana. Di bawahnya lima rancangan terakhir, lalu "
            "Keluar (Ctrl+Q).</li>"
            "<li><b>Beban</b>: memuat kasus beban dari berkas CSV (nama; Pu; Mu per baris) "
            "yang ditandai pada diagram dan didaftar beserta utilisasinya, atau menghapusnya.</li>"
            "<li><b>Laporan</b>: laporan perhitungan PDF (Ctrl+P) dan gambar diagram (PNG atau "
            "SVG) dari hasil yang tampil; Data laporan mengisi identitas proyek pada sampul "
            "laporan.</li>"
            "<li><b>Desain</b>: mencari tulangan dan profil untuk kasus beban yang dimuat; "
            "menampilkan kurva penampang eksak di samping kurva standar; Dasar desain memilih "
            "kurva peraturan desain terdaftar yang ditambahkan (sengkang atau spiral); Detail "
            "mengatur selimut, sengkang, "
            "agregat dan SRPMK untuk pemeriksaan detail. Pengaturan ini disimpan di kolom.toml."
            "</li>"
            "<li><b>Bantuan</b>: panduan ini (F1) dan keterangan versi dan lisensi.</li>"
            "</ul><p>Klik kanan pada diagram membuka perintah yang sama untuk beban, laporan dan "
            "desain.</p>"),
        kolom::tr(
            "<h3>Berkas yang ditulis</h3>"
            "<p>Setiap perhitungan yang selesai menulis, di folder rancangan: berkas rancangan "
            "(default.txt, atau nama yang dipilih saat membuka atau menyimpan) dengan semua "
            "masukan, dan laporan teks Kolom.out. Berkas data yang tidak dapat dibaca saat mulai "
            "disimpan dulu sebagai default.txt.bak sebelum diganti. Gambar dan PDF hanya ditulis "
            "ke tempat yang dipilih. Membuka rancangan lain atau menutup jendela tidak menyimpan "
            "apa pun: masukan baru tersimpan bila sudah dihitung, dan jendela bertanya dulu "
            "sebelum masukan yang belum dihitung hilang.</p>"),
    };
    QString html;
    for (const std::string& s : sections) html += QString::fromStdString(s);
    return html;
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QString::fromStdString(kolom::tr("Panduan singkat")));
    // The desktop's own font, not the form's narrow one.
    setFont(QApplication::font());
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("guideText"));
    text->setHtml(guideHtml());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QString::fromStdString(kolom::tr("Tutup")));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // About 80 characters a line and a good part of the guide at once.
    const QFontMetrics m(font());
    resize(m.averageCharWidth() * 100, m.lineSpacing() * 38);
}

}  // namespace kolom
