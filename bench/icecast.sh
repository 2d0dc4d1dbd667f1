# Sourced by a benchmark after tone.sh: Debian's Icecast on 127.0.0.1 with two live mounts fed
# by ffmpeg as real stations are, a 440 Hz tone at 128 kbit/s: /mp3 (MP3) and /aac (AAC in
# ADTS). Its base address is in $icecast_url; it stops with the script.
ensure_packages icecast2 ffmpeg
icecast_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
icecast_url="http://127.0.0.1:$icecast_port"
owner=""
[ "$(id -u)" -eq 0 ] && owner="<changeowner><user>icecast2</user><group>icecast</group></changeowner>"
cat > "$work/icecast.xml" <<XML
<icecast><limits><clients>16</clients><sources>4</sources><burst-size>65536</burst-size></limits>
<authentication><source-password>bench</source-password><admin-user>admin</admin-user>
<admin-password>bench-admin</admin-password></authentication><hostname>127.0.0.1</hostname>
<listen-socket><port>$icecast_port</port><bind-address>127.0.0.1</bind-address></listen-socket>
<paths><basedir>/usr/share/icecast2</basedir><logdir>/tmp</logdir>
<webroot>/usr/share/icecast2/web</webroot><adminroot>/usr/share/icecast2/admin</adminroot></paths>
<logging><accesslog>-</accesslog><errorlog>-</errorlog><loglevel>1</loglevel></logging>
<security><chroot>0</chroot>$owner</security></icecast>
XML
icecast2 -c "$work/icecast.xml" > /dev/null 2>&1 &
for _ in $(seq 50); do curl -s -o /dev/null "$icecast_url/" && break; sleep 0.1; done
for mount in mp3 aac; do
    if [ "$mount" = mp3 ]; then codec=(-c:a libmp3lame -content_type audio/mpeg -f mp3);
    else codec=(-c:a aac -content_type audio/aac -f adts); fi
    ffmpeg -nostdin -hide_banner -loglevel error -re -f lavfi -i "sine=frequency=440:sample_rate=44100" \
        "${codec[@]:0:2}" -b:a 128k "${codec[@]:2}" -ice_name "Bench $mount" \
        "icecast://source:bench@127.0.0.1:$icecast_port/$mount" > /dev/null 2>&1 &
done
sleep 2
